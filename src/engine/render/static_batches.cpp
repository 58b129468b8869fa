/*
 * Joins static, opaque meshes that share a material, layer and shadow flags into one world-space
 * mesh per BatchKey, held in the caller's map. A call gathers the eligible renderers, sorts them
 * so that equal keys lie side by side, drops batches that no longer have members, then walks each
 * run of equal keys. A run's mesh is remade only when its stored signature differs from the one
 * its members give now.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"

namespace engine {

void UpdateStaticBatches(std::map<BatchKey, StaticBatch>& batches) {
  // This runs every frame, so its list is kept from one frame to the next and the signatures
  // are compared in place: a frame in which nothing static changed allocates nothing.
  struct Member {
    BatchKey key;
    // Place in the gathering order. It breaks ties between equal keys, so an unchanged set sorts
    // the same way each frame and its signature still matches.
    std::size_t order;
    MeshRenderer* renderer;
  };
  static thread_local std::vector<Member> members;
  // Room for the static meshes of a room with its panels, from the first frame.
  if (members.capacity() == 0) members.reserve(1024);
  members.clear();
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->isStatic || !r->IsActiveAndEnabled() || !r->mesh || !r->material) continue;
    if (IsTransparent(*r->material) || r->gameObject.layer == Renderer::kOverlayLayer) continue;
    const BatchKey key{r->material->Slot(), r->material->Generation(), r->gameObject.layer,
                       r->castShadows, r->receiveShadows};
    members.push_back({key, members.size(), r});
  }
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    return std::tie(a.key, a.order) < std::tie(b.key, b.order);
  });
  // The binary search relies on the sort above. A batch whose key no member carries is erased, and
  // its mesh goes with it.
  std::erase_if(batches, [&](const auto& entry) {
    const auto at =
        std::lower_bound(members.begin(), members.end(), entry.first,
                         [](const Member& m, const BatchKey& key) { return m.key < key; });
    return at == members.end() || at->key != entry.first;
  });
  // Three numbers stand for each member: which renderer it is, which mesh at which version, and
  // its transform's version. Two members give six, the second one's transform at index 5.
  const auto signatureOf = [](const MeshRenderer& r, int part) -> std::uint64_t {
    switch (part) {
      case 0:
        return (std::uint64_t{r.Slot()} << 32) | r.Generation();
      case 1:
        return r.mesh->Version() ^ (std::uint64_t{r.mesh->Slot()} << 40);
      default:
        return r.transform.Version();
    }
  };
  for (std::size_t first = 0; first < members.size();) {
    const BatchKey& key = members[first].key;
    std::size_t end = first + 1;
    while (end < members.size() && members[end].key == key) ++end;
    StaticBatch& batch = batches[key];
    const std::size_t count = end - first;
    // The size is checked first, so the loops below cannot index past the stored signature.
    bool same = batch.mesh && batch.signature.size() == 3 * count;
    for (std::size_t i = 0; same && i < count; ++i) {
      for (int part = 0; part < 3 && same; ++part) {
        same = batch.signature[3 * i + static_cast<std::size_t>(part)] ==
               signatureOf(*members[first + i].renderer, part);
      }
    }
    if (!same) {
      batch.signature.clear();
      for (std::size_t i = first; i < end; ++i) {
        for (int part = 0; part < 3; ++part) {
          batch.signature.push_back(signatureOf(*members[i].renderer, part));
        }
      }
      if (!batch.mesh) batch.mesh = std::make_unique<Mesh>();
      batch.mesh->Clear();
      batch.mesh->name = "Static batch";
      for (std::size_t i = first; i < end; ++i) {
        AppendTransformed(*batch.mesh, *members[i].renderer->mesh,
                          members[i].renderer->transform.LocalToWorld());
      }
      batch.mesh->MarkChanged();
      MeshRenderer& front = *members[first].renderer;
      batch.material = front.material;
      batch.layer = front.gameObject.layer;
      batch.castShadows = front.castShadows;
      batch.receiveShadows = front.receiveShadows;
      batch.bounds = batch.mesh->GetBounds();
    }
    first = end;
  }
}

}  // namespace engine

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"

namespace engine {

void UpdateStaticBatches(std::map<BatchKey, StaticBatch>& batches) {
  std::map<BatchKey, std::vector<MeshRenderer*>> groups;
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->isStatic || !r->IsActiveAndEnabled() || !r->mesh || !r->material) continue;
    if (IsTransparent(*r->material) || r->gameObject.layer == Renderer::kOverlayLayer) continue;
    const BatchKey key{r->material->Slot(), r->material->Generation(), r->gameObject.layer,
                       r->castShadows, r->receiveShadows};
    groups[key].push_back(r);
  }
  std::erase_if(batches, [&](const auto& entry) { return !groups.contains(entry.first); });
  for (auto& [key, members] : groups) {
    std::vector<std::uint64_t> signature;
    for (MeshRenderer* r : members) {
      signature.push_back((std::uint64_t{r->Slot()} << 32) | r->Generation());
      signature.push_back(r->mesh->Version() ^ (std::uint64_t{r->mesh->Slot()} << 40));
      signature.push_back(r->transform.Version());
    }
    StaticBatch& batch = batches[key];
    if (batch.mesh && batch.signature == signature) continue;
    batch.signature = std::move(signature);
    if (!batch.mesh) batch.mesh = std::make_unique<Mesh>();
    batch.mesh->Clear();
    batch.mesh->name = "Static batch";
    for (MeshRenderer* r : members) {
      AppendTransformed(*batch.mesh, *r->mesh, r->transform.LocalToWorld());
    }
    batch.mesh->MarkChanged();
    batch.material = members.front()->material;
    batch.layer = members.front()->gameObject.layer;
    batch.castShadows = members.front()->castShadows;
    batch.receiveShadows = members.front()->receiveShadows;
    batch.bounds = batch.mesh->GetBounds();
  }
}

}  // namespace engine

/*
 * Tracks enabled renderers in a shared list with a change counter, and copies a material for one
 * renderer on request.
 */
#include "engine/render/mesh_renderer.h"

#include <memory>
#include <vector>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace engine {
namespace {
Static<std::vector<MeshRenderer*>> enabledRenderers;
Static<std::uint64_t> enabledVersion;
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
  return *enabledRenderers;
}

std::uint64_t MeshRenderer::EnabledVersion() {
  return *enabledVersion;
}

void MeshRenderer::OnEnable() {
  enabledRenderers->push_back(this);
  ++*enabledVersion;
}

void MeshRenderer::OnDisable() {
  std::erase(*enabledRenderers, this);
  // Raised here as well, so one renderer leaving and another joining still shows as a change.
  ++*enabledVersion;
}

Material& MeshRenderer::OwnMaterial() {
  // A null material also lands here and is replaced by a default one.
  if (!ownsMaterial_ || !material) {
    auto copy = material ? std::make_unique<Material>(*material) : std::make_unique<Material>();
    material = World::Current().Own(std::move(copy));
    ownsMaterial_ = true;
  }
  return *material;
}

void MeshRenderer::OnDestroy() {
  if (ownsMaterial_ && material) World::Current().DestroyAsset(*material);
}

}  // namespace engine

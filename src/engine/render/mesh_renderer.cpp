#include "engine/render/mesh_renderer.h"

#include <memory>

#include "engine/core/world.h"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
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

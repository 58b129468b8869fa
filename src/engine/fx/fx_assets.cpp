/*
 * Builds the assets that effects share on first request and returns the same ones after that. A
 * getter first looks at its Static; when that is empty it makes the asset, hands it to the current
 * world and keeps a Ref to it. Since the end of a world resets the Statics, the next world builds
 * its own set. Asking for the particle material also creates the sprite if nothing has yet.
 */
#include "engine/fx/fx_assets.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {
Static<Ref<Texture>> sprite;
Static<Ref<Material>> particleMaterial;
Static<Ref<Material>> ribbonMaterial;
constexpr int kSpriteSize = 64;
}  // namespace

Ref<Texture> SoftSpriteTexture() {
  if (*sprite) return *sprite;
  auto texture = std::make_unique<Texture>(kSpriteSize, kSpriteSize, TextureFormat::RGBA8);
  texture->name = "soft sprite";
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const float dx = (x + 0.5f) / kSpriteSize * 2 - 1;
      const float dy = (y + 0.5f) / kSpriteSize * 2 - 1;
      // The clamp keeps the corners empty: at pixel (0, 0) r would be 1.39 and fall -0.94, and
      // squaring that would bring alpha back up to about 0.39.
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // A bright core and a long soft fall-off, zero at the rim so that no square edge shows.
      const float fall = 1 - r * r;
      // Halfway out, r = 0.5 gives fall 0.75 and alpha 0.5625 * 0.8 = 0.45, stored as 115.
      const float alpha = fall * fall * (0.6f + 0.4f * (1 - r));
      const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
      texture->SetPixel(x, y, 0xFFFFFF00u | a);
    }
  }
  sprite = World::Current().Own(std::move(texture));
  return *sprite;
}

Ref<Material> DefaultParticleMaterial() {
  if (*particleMaterial) return *particleMaterial;
  auto material = std::make_unique<Material>(Shader::Additive);
  material->name = "particles";
  material->blend = BlendMode::Additive;
  material->doubleSided = true;
  material->depthWrite = false;
  material->SetTexture("_MainTex", SoftSpriteTexture());
  particleMaterial = World::Current().Own(std::move(material));
  return *particleMaterial;
}

Ref<Material> DefaultRibbonMaterial() {
  if (*ribbonMaterial) return *ribbonMaterial;
  auto material = std::make_unique<Material>(Shader::Additive);
  material->name = "ribbons";
  material->blend = BlendMode::Additive;
  material->doubleSided = true;
  material->depthWrite = false;
  ribbonMaterial = World::Current().Own(std::move(material));
  return *ribbonMaterial;
}

MeshRenderer& AttachRenderer(Component& owner, Ref<Mesh> mesh, Ref<Material> fallback) {
  auto* renderer = owner.gameObject.GetComponent<MeshRenderer>();
  if (!renderer) renderer = &owner.gameObject.AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  // A material already set on the object wins, while the mesh and the shadow flags are overwritten
  // even on a renderer that was there before.
  if (!renderer->material) renderer->material = fallback;
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  return *renderer;
}

}  // namespace engine

// Draws a mesh with a material at its object's transform. Canvases, text, cues, rooms and
// gloves are all drawn through these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  Ref<Mesh> mesh;
  Ref<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Never moves after its scene is built, so it may be merged with its neighbours.
  bool isStatic = false;
  /// Among transparent things, a higher order draws later (canvases use it for depth order).
  /// A camera draws this when its culling mask has the bit of gameObject.layer.
  int sortingOrder = 0;

  /// The material for this renderer alone: a copy made on first use, as per-cue colours need.
  Material& OwnMaterial();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Every enabled renderer on an active object, in the order they were enabled.
  static const std::vector<MeshRenderer*>& Enabled();
  /// Changes whenever a renderer is enabled or disabled.
  static std::uint64_t EnabledVersion();

 private:
  bool ownsMaterial_ = false;
};

}  // namespace engine

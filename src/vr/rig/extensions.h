// Small value utilities of the scene components.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics/physics_world.h"

namespace Vorta {

class Extensions {
 public:
  /// `value` moved from the range from1..to1 to from2..to2, not clamped.
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
  static glm::vec3 ModifyZ(glm::vec3 trans, float newVal) { return {trans.x, trans.y, newVal}; }
};

/// What a scene event hands on about a ray that struck something.
struct CollisionInfo {
  engine::RaycastHit Hit;
};

}  // namespace Vorta

// Which boxes a camera or a light can see: the six planes of a view and tests against them.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

/// The planes of a view-projection matrix, normals pointing inwards (xyz, then distance).
struct ViewPlanes {
  std::array<glm::vec4, 6> planes;
  static ViewPlanes FromMatrix(const glm::mat4& viewProjection);
  bool Intersects(const Bounds& worldBounds) const;
};

/// The box around `bounds` after `transform`.
Bounds TransformBounds(const Bounds& bounds, const glm::mat4& transform);

}  // namespace engine

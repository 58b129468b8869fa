/*
 * Finds the six planes of a view and tests world boxes against them, after TransformBounds has
 * carried local boxes into world space.
 */
#include "engine/render/culling.h"

namespace engine {

ViewPlanes ViewPlanes::FromMatrix(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m as columns
  ViewPlanes view;
  view.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // With unit normals, w becomes a true distance.
  for (auto& plane : view.planes) plane /= glm::length(glm::vec3(plane));
  return view;
}

bool ViewPlanes::Intersects(const Bounds& b) const {
  const glm::vec3 centre = b.Center();
  const glm::vec3 extent = b.Size() * 0.5f;
  for (const auto& plane : planes) {
    const glm::vec3 n(plane);
    const float reach = glm::dot(extent, glm::abs(n));
    // Rejects a box only when it lies wholly behind one plane, so some unseen boxes near the
    // view's corners still pass.
    if (glm::dot(n, centre) + plane.w < -reach) return false;
  }
  return true;
}

Bounds TransformBounds(const Bounds& bounds, const glm::mat4& transform) {
  const glm::vec3 centre = glm::vec3(transform * glm::vec4(bounds.Center(), 1));
  const glm::vec3 extent = bounds.Size() * 0.5f;
  const glm::mat3 linear(transform);
  // Absolute columns give the extent of the turned box without visiting its eight corners.
  const glm::vec3 reach = glm::abs(linear[0]) * extent.x + glm::abs(linear[1]) * extent.y +
                          glm::abs(linear[2]) * extent.z;
  return {centre - reach, centre + reach};
}

}  // namespace engine

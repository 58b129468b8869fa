/*
 * Evaluates curves as weighted sums of their control points, with weights in t and 1 - t that add
 * up to 1, so a curve starts at its first point and ends at its last.
 */
#include "rhythm/splines/bezier.h"

#include <algorithm>

namespace Zentri {

glm::vec3 Bezier::GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

glm::vec3 Bezier::GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
  return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

glm::vec3 Bezier::GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 Bezier::GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                                     float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  // At t = 0 this is 3 × (p1 - p0), so the first handle sets both direction and speed.
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace Zentri

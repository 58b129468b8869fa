// The Bezier formulas behind the spline paths: points and first derivatives of quadratic and
// cubic curves. The parameter is clamped to 0..1, except in the quadratic derivative.
#pragma once

#include <glm/glm.hpp>

namespace Zentri {

struct Bezier {
  static glm::vec3 GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
  static glm::vec3 GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
  static glm::vec3 GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
  static glm::vec3 GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                                      float t);
};

}  // namespace Zentri

// The easing and quaternion helpers of the timed spline paths. Quaternions are handled
// component by component, as the squad interpolation defines them, and are not renormalised.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zentri {

struct MathUtils {
  /// Sine ease-in below `k1`, linear between, sine ease-out above `k2`; (0, 1) is no easing.
  static float Ease(float t, float k1, float k2);
  static glm::quat Slerp(glm::quat p, glm::quat q, float t);
  static glm::quat GetQuatSquad(float t, glm::quat q1, glm::quat q2, glm::quat a, glm::quat b);
  /// The inner control rotation at `q1` between its neighbours.
  static glm::quat GetSquadIntermediate(glm::quat q0, glm::quat q1, glm::quat q2);
  static glm::quat GetQuatLog(glm::quat q);
  static glm::quat GetQuatExp(glm::quat q);
  static float GetQuatLength(glm::quat q);
  static glm::quat GetQuatConjugate(glm::quat q);
};

}  // namespace Zentri

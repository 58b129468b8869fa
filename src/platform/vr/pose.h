// Where a tracked thing is and how it is turned, and the field of view of one eye: the plain
// geometry that the VR runtime speaks. Space is the engine's: metres, left-handed, y up, z forward.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

struct Pose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
  /// A point given in this pose's own axes, in the space the pose is given in.
  glm::vec3 TransformPoint(glm::vec3 local) const { return position + rotation * local; }
  glm::vec3 InverseTransformPoint(glm::vec3 point) const {
    return glm::conjugate(rotation) * (point - position);
  }
};

/// `outer` applied after `inner`: a pose given relative to `outer` brought into outer's space.
inline Pose operator*(const Pose& outer, const Pose& inner) {
  return {outer.TransformPoint(inner.position), outer.rotation * inner.rotation};
}

inline Pose Inverse(const Pose& pose) {
  const glm::quat inverse = glm::conjugate(pose.rotation);
  return {inverse * -pose.position, inverse};
}

/// The turn about y that makes z forward point at `forward`'s bearing; degrees, positive to the
/// right. Zero when `forward` is vertical.
inline float YawDegrees(glm::vec3 forward) {
  if (std::abs(forward.x) < 1e-6f && std::abs(forward.z) < 1e-6f) return 0;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Yaw about y after pitch about x, in degrees; positive pitch looks down, positive yaw turns
/// right.
inline glm::quat YawPitch(float yawDegrees, float pitchDegrees) {
  return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

/// The four half-angles of an eye's field of view, in radians from the view's forward axis; left
/// and down are negative. A headset's eyes are asymmetric.
struct FieldOfView {
  float angleLeft = -0.8f;
  float angleRight = 0.8f;
  float angleUp = 0.7f;
  float angleDown = -0.7f;
};

/// A symmetric field of view for a flat screen: `verticalDegrees` from bottom to top edge, and the
/// width that `aspect` (width over height) gives.
inline FieldOfView SymmetricFieldOfView(float verticalDegrees, float aspect) {
  const float halfUp = glm::radians(verticalDegrees) * 0.5f;
  const float halfRight = std::atan(std::tan(halfUp) * aspect);
  return {-halfRight, halfRight, halfUp, -halfUp};
}

}  // namespace platform

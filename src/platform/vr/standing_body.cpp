#include "platform/vr/standing_body.h"

#include <cmath>

namespace platform {
namespace {

// A guard as a fraction of eye height, so it scales with the player: 1.7 m puts the fists about
// 0.18 m to each side, 0.3 m below the eyes and 0.3 m in front.
constexpr float kGuardSide = 0.105f;
constexpr float kGuardDrop = 0.18f;
constexpr float kGuardReach = 0.18f;

}  // namespace

Pose StandingHead(float eyeHeight, float yawDegrees, float pitchDegrees) {
  return {{0, eyeHeight, 0}, YawPitch(yawDegrees, pitchDegrees)};
}

Pose GuardGrip(VrHand hand, float eyeHeight, float yawDegrees) {
  const float side = hand == VrHand::Left ? -kGuardSide : kGuardSide;
  const glm::vec3 local(side * eyeHeight, (1 - kGuardDrop) * eyeHeight, kGuardReach * eyeHeight);
  const glm::quat facing = YawPitch(yawDegrees, 0);
  return {facing * local, facing};
}

Pose AimAt(glm::vec3 from, glm::vec3 target, const Pose& fallback) {
  const glm::vec3 towards = target - from;
  const float length = glm::length(towards);
  if (length < 1e-5f) return {from, fallback.rotation};
  const glm::vec3 forward = towards / length;
  // Yaw and pitch only, so the ray never rolls about itself.
  const float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
  return {from, YawPitch(YawDegrees(forward), pitch)};
}

}  // namespace platform

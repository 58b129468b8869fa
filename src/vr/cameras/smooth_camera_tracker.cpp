/*
 * Moves the camera one eased step per frame while `smoothFollow` is on and a target is set. Start
 * switches the picture off and leaves it to a routine to switch it on after a delay; the movement
 * does not wait for that routine.
 */
#include "vr/cameras/smooth_camera_tracker.h"

#include <algorithm>
#include <cmath>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Vorta {
namespace {

// Tuning values are looked at for this long before the camera may come on, so the start-up
// chain's fades are over first.
constexpr double kStartDelaySeconds = 4;

bool Following() {
  auto* constants = *Zentri::Constants::instance;
  return constants && constants->smoothFollow;
}

}  // namespace

float LerpAngle(float from, float to, float t) {
  // The remainder lies strictly between -360 and 360, so one correction is enough. From 350 to 10
  // the difference of -340 becomes 20, and halfway gives 360: the result is not wrapped back.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

FollowPose FollowStep(const engine::Transform& camera, const engine::Transform& target,
                      const FollowSettings& settings, float dt) {
  const float wantedYaw = target.EulerAnglesWorld().y;
  const float wantedHeight = target.Position().y + settings.height;
  const float wantedRoll = target.LocalEulerAngles().z;

  const float yaw =
      LerpAngle(camera.EulerAnglesWorld().y, wantedYaw, settings.rotationDamping * dt);
  const float roll =
      LerpAngle(camera.LocalEulerAngles().z, wantedRoll, settings.rotationDampingZ * dt);
  // Held to 1 so that a long frame cannot overshoot: damping 2 over 0.6 seconds gives 1.2, which
  // lands exactly on the wanted height.
  const float t = std::clamp(settings.heightDamping * dt, 0.0f, 1.0f);
  const float y = camera.Position().y + (wantedHeight - camera.Position().y) * t;

  // Uses the eased yaw, so the camera swings round the target in an arc at full distance. Only
  // turn and height lag; the target's sideways movement is followed at once.
  glm::vec3 position =
      target.Position() - engine::Euler(0, yaw, 0) * glm::vec3(0, 0, 1) * settings.distance;
  position.y = y;
  // The pitch is the camera's own, passed through unchanged.
  return {position, {camera.LocalEulerAngles().x, yaw, roll}};
}

void SmoothCameraTracker::Start() {
  smoothCam = GetComponent<engine::Camera>();
  if (!smoothCam) {
    gameObject.SetActive(false);
    return;
  }
  smoothCam->SetEnabled(false);
  StartRoutine(EnableWhenWanted());
}

engine::Routine SmoothCameraTracker::EnableWhenWanted() {
  co_await engine::Until([] { return *Zentri::Constants::instance != nullptr; });
  co_await engine::Seconds(kStartDelaySeconds);
  if (Following() && smoothCam) smoothCam->SetEnabled(true);
}

void SmoothCameraTracker::LateUpdate() {
  if (!Following() || !target) return;
  const FollowSettings settings{distance, height, heightDamping, rotationDamping, rotationDampingZ};
  const FollowPose pose =
      FollowStep(transform, *target, settings, static_cast<float>(engine::Time().deltaTime));
  transform.SetPosition(pose.position);
  transform.SetLocalEulerAngles(pose.localEuler);
}

}  // namespace Vorta

// A third-person camera for spectators and videos: it trails the target from behind and above,
// easing into the target's turn and height, so the picture does not shake with the player's head.
// It stays off unless the `smoothFollow` switch is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Vorta {

/// Pose of a camera trailing a target, one frame further on; see SmoothCameraTracker.
struct FollowPose {
  glm::vec3 position;
  glm::vec3 localEuler;
};

struct FollowSettings {
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;
  float rotationDampingZ = 3;
};

/// The linear interpolation between two angles in degrees along the shorter way round.
float LerpAngle(float from, float to, float t);

/// One follow step of `dt` seconds from the camera's pose towards behind the target.
FollowPose FollowStep(const engine::Transform& camera, const engine::Transform& target,
                      const FollowSettings& settings, float dt);

class SmoothCameraTracker : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;
  float rotationDampingZ = 3;
  engine::Ref<engine::Camera> smoothCam;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine EnableWhenWanted();
};

}  // namespace Vorta

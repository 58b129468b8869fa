/*
 * Flies a camera along a path built from scene objects. The trigger key toggles `running` in
 * Update: switching on rebuilds and starts the interpolator through FollowSpline and wakes the
 * camera through TakeCamera, switching off only drops the flag. While running, Update copies this
 * object's own position and rotation to the camera, and LateUpdate then turns it towards the focus
 * if there is one.
 */
#include "debug/tools/spline_follower.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/base_input.h"
#include "platform/log/log.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "vr/cameras/smooth_camera_tracker.h"

namespace Zentri::Robot {

namespace {

// Switches off only the drawing; the objects' transforms are still read for the path and the
// focus.
void HideRenderers(engine::GameObject& object) {
  for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->SetEnabled(false);
  }
}

}  // namespace

void SplineFollower::Start() {
  if (auto* found = gameObject.GetComponent<SplineInterpolator>()) interpolator = *found;
  if (trackCamera && !recordingCamera) {
    // It stays switched off until something films, so it is looked for among sleeping ones.
    for (auto* camera : engine::World::Current().FindObjectsOfType<engine::Camera>(true)) {
      // The loop does not stop at a match, so with several cameras of this name the last one found
      // is used.
      if (camera->gameObject.name == kRecordingCameraName) recordingCamera = *camera;
    }
  }
  for (auto& node : splineNodes) {
    if (auto* object = node.Get()) HideRenderers(*object);
  }
  if (auto* focus = optionalCameraFocus.Get()) HideRenderers(*focus);
}

void SplineFollower::Update() {
  auto* camera = recordingCamera.Get();
  if (running) {
    if (camera) {
      // Repeated each frame of the flight, so effects switched on midway go off again.
      if (auto* effects = camera->gameObject.GetComponent<Kordo::HeadHitEffects>()) {
        effects->SetEnabled(false);
      }
    }
    const auto* path = interpolator.Get();
    // In any other state the camera is left where it is, even though `running` stays true until
    // the key is pressed again.
    const bool flying = path && (path->mState == "Once" || path->mState == "Loop");
    if (flying && trackCamera && camera) {
      camera->transform.SetPositionAndRotation(transform.Position(), transform.Rotation());
    }
  }
  const auto* keys = engine::BaseInput::State();
  if (!keys || !keys->Pressed(triggerKey)) return;
  if (running) {
    running = false;  // the camera stays where it is
    return;
  }
  FollowSpline();
  running = true;
  if (trackCamera) TakeCamera();
}

void SplineFollower::LateUpdate() {
  auto* camera = recordingCamera.Get();
  auto* focus = optionalCameraFocus.Get();
  if (running && camera && focus) camera->transform.LookAt(focus->transform.Position());
}

void SplineFollower::FollowSpline() {
  auto* path = interpolator.Get();
  if (!path || splineNodes.empty()) return;
  std::vector<engine::Transform*> nodes;
  for (auto& node : splineNodes) {
    // Nodes that no longer exist are skipped, and the duration is then shared among those that
    // remain.
    if (auto* object = node.Get()) nodes.push_back(&object->transform);
  }
  if (nodes.empty()) return;
  SetupSplineInterpolator(*path, nodes);
  try {
    path->StartInterpolation(nullptr, true, wrapMode);
  } catch (const std::logic_error& refused) {
    platform::Log::Error("The recording camera cannot fly this path: {}", refused.what());
    path->Reset();
  }
}

void SplineFollower::SetupSplineInterpolator(SplineInterpolator& interp,
                                             const std::vector<engine::Transform*>& trans) const {
  interp.Reset();
  const int count = static_cast<int>(trans.size());
  // An open path has one step fewer than nodes, a closed one as many. With 5 nodes and 10 seconds,
  // open gives 4 steps of 2.5 s and the last node at 10; closed gives 5 steps of 2 s, the last
  // node at 8 and the return to the first at 10. A single open node has no step, hence the guard
  // against dividing by 0.
  const int steps = count - 1 + (autoClose ? 1 : 0);
  const float step = steps > 0 ? duration / static_cast<float>(steps) : 0;
  for (int i = 0; i < count; ++i) {
    const auto& node = *trans[static_cast<std::size_t>(i)];
    glm::quat rotation = node.Rotation();
    // Each node faces the next one, with its own up direction kept as the reference. The last node
    // of an open path has nothing ahead and keeps its own rotation; on a closed path it faces the
    // first.
    if (OrientationMode == eOrientationMode::TANGENT) {
      const engine::Transform* next = nullptr;
      if (i + 1 < count) {
        next = trans[static_cast<std::size_t>(i + 1)];
      } else if (autoClose) {
        next = trans.front();
      }
      if (next) rotation = engine::LookRotation(next->Position() - node.Position(), node.Up());
    }
    interp.AddPoint(node.Position(), rotation, step * static_cast<float>(i), {0, 1});
  }
  if (autoClose && count > 0) interp.SetAutoCloseMode(step * static_cast<float>(count));
}

void SplineFollower::TakeCamera() {
  auto* camera = recordingCamera.Get();
  if (!camera) return;
  // The tracker goes off before the object is activated, so it is already disabled when the camera
  // wakes.
  if (auto* follower = camera->gameObject.GetComponent<Vorta::SmoothCameraTracker>()) {
    follower->SetEnabled(false);
  }
  camera->gameObject.SetActive(true);
  camera->SetEnabled(true);
}

}  // namespace Zentri::Robot

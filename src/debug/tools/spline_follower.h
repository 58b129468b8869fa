// The recording camera for videos: a key starts a flight along a path of scene objects, timed to
// take `duration` from the first to the last, and the spectators' camera rides along, turned as
// the path's nodes are or along the path, or kept looking at a focus.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "platform/window/input_state.h"
#include "rhythm/splines/spline_interpolator.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Zentri::Robot {

class SplineFollower : public engine::Component {
 public:
  using eOrientationMode = SplineInterpolator::eOrientationMode;
  using eWrapMode = SplineInterpolator::eWrapMode;

  /// The camera the follower carries: the spectators' view.
  static constexpr const char* kRecordingCameraName = "RecordingCameraBack";

  /// Found on the same object when started.
  engine::Ref<SplineInterpolator> interpolator;
  platform::Key triggerKey = platform::Key::Num1;
  eOrientationMode OrientationMode = eOrientationMode::NODE;
  eWrapMode wrapMode = eWrapMode::ONCE;
  /// Seconds from the first node to the last, or back to the first when closed.
  float duration = 10;
  /// Closes the path back to the first node.
  bool autoClose = false;
  bool trackCamera = true;
  engine::Ref<engine::Camera> recordingCamera;
  bool running = false;
  /// The camera keeps looking at it, when set.
  engine::Ref<engine::GameObject> optionalCameraFocus;
  std::vector<engine::Ref<engine::GameObject>> splineNodes;

  /// Starts the flight from the first node; with no node, nothing.
  void FollowSpline();
  /// Resets `interp` and gives it one node for each of `trans`, in order (see the fields).
  void SetupSplineInterpolator(SplineInterpolator& interp,
                               const std::vector<engine::Transform*>& trans) const;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  /// The spectators' camera shows in the window only while its object is active, and its own
  /// follower would pull it back behind the player: both are seen to while flying.
  void TakeCamera();
};

}  // namespace Zentri::Robot

// Moves the rig's tracked parts to where the headset says they are, once per frame before any
// component updates: the head ("CenterEyeAnchor") and the hand anchors take the runtime's poses
// in the rig's floor-level space, and the head camera takes the eyes' frusta, so that what the
// player sees, what cues hit and where lasers point all agree within a frame. A hand that lost
// tracking stays where it was seen last; when it is found again it jumps there, and the jump
// touches nothing on its way, so it cannot score.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/vr/vr_frame.h"

namespace Vorta {

/// The frustum that holds every view: a single view's own, or the union of both eyes'.
engine::Frustum ViewsFrustum(const platform::VrFrame& frame);

class RigTracking : public engine::Component {
 public:
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::Transform> leftHand;
  engine::Ref<engine::Transform> rightHand;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Takes the poses of the runtime's current frame; the world's input phase calls it.
  void Track();

 private:
  engine::World::SystemId system_ = 0;
  std::array<bool, 2> tracked_{true, true};
};

}  // namespace Vorta

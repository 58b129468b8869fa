// One hand's laser for the menus, along the controller's aim. Only the active hand's laser shows
// and aims the pointer module's ray; pulling the other hand's trigger hands the pointer over. The
// beam stops on a canvas only where a drawn element is under it, and passes through the canvas's
// empty areas.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/core/transform.h"
#include "platform/vr/pose.h"
#include "vr/input/input_types.h"

namespace Vorta {

/// The aim pose as the hand holds it: where the pointer sits below the hand's anchor, which
/// follows the grip. Runtimes aim a controller differently from how it is held (the desktop's
/// mouse moves the aim alone).
platform::Pose AimInHand(const platform::Pose& grip, const platform::Pose& aim);

class UILaserPointer : public engine::Component {
 public:
  /// How far the beam reaches when it stops on nothing.
  static constexpr float kMaxLength = 10000;

  /// Stretched along its local z to the beam's length.
  engine::Ref<engine::Transform> laserBeamTransform;
  engine::Ref<engine::GameObject> laserBeamDot;
  engine::Ref<engine::GameObject> objectUnderLaser;  // kept for scenes; nothing uses it
  Device controller = Device::RHand;
  engine::Ray myRay;

  void Update() override;

 private:
  /// Sets the pointer on the runtime's aim pose of its hand.
  void FollowAim();
  float BeamLength() const;
};

}  // namespace Vorta

// One hand's laser for the menus. Only the active hand's laser shows and aims the pointer module's
// ray; pulling the other hand's trigger hands the pointer over. The beam stops on a canvas only
// where a drawn element is under it, and passes through the canvas's empty areas.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/core/transform.h"
#include "vr/input/input_types.h"

namespace Vorta {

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
  float BeamLength() const;
};

}  // namespace Vorta

// The per-headset back end behind InputController: button and axis queries and vibration for
// one kind of controller. Exactly one is installed at a time; the last one to install wins.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "vr/input/input_types.h"

namespace Vorta {

class InputDevice : public engine::Component {
 public:
  /// The button went down this frame on the masked controller(s).
  virtual bool GetDown(Button virtualMask, Device controllerMask) = 0;
  /// The button went up this frame.
  virtual bool GetUp(Button virtualMask, Device controllerMask) = 0;
  /// The button is held.
  virtual bool Get(Button virtualMask, Device controllerMask) = 0;
  virtual glm::vec2 Get(Axis2D virtualMask, Device controllerMask) = 0;
  /// Vibrates the hand(s) for `length` seconds at `strength` (0 to 1).
  virtual void TriggerHapticPulse(Device device, float length, float strength) = 0;

 protected:
  /// Stores this back end as the one InputController asks; nothing when there is no controller.
  void Install();
};

}  // namespace Vorta

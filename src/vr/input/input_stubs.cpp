/*
 * Holds the console back end's few working parts: a pulse request that is only logged, the button
 * table and a routine that clears one hand's flag after a delay.
 */
#include "vr/input/input_stubs.h"

#include "platform/log/log.h"

namespace Vorta {

void InputPSVR::TriggerHapticPulse(Device device, float, float) {
  platform::Log::Info("Haptic for hand {}", DeviceName(device));
}

int InputPSVR::MapVirtualButtonToButtonId(Button button) {
  switch (button) {
    case Button::One:
      return MoveButton::ButtonX;
    case Button::Two:
      return MoveButton::ButtonO;
    case Button::Three:
      return MoveButton::ButtonSquare;
    case Button::Four:
      return MoveButton::ButtonTriangle;
    case Button::Start:
      return MoveButton::ButtonStart;
    case Button::PrimaryTouchpad:
      return MoveButton::ButtonMove;
    // Two buttons share id 2, so the result cannot tell which was asked for.
    case Button::PrimaryIndexTrigger:
    case Button::PrimaryHandTrigger:
      return MoveButton::ButtonTrigger;
    default:
      return 0;
  }
}

engine::Routine InputPSVR::Vibrate(bool right, float length) {
  // The flag stays as the caller left it until the wait is over.
  co_await engine::Seconds(length);
  (right ? rightHaptic : leftHaptic) = false;
}

}  // namespace Vorta

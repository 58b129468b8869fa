/*
 * Connects a back end to the current controller and turns device values into fixed names.
 */
#include "vr/input/input_device.h"

#include "vr/input/input_controller.h"

namespace Vorta {

// The controller's Awake must have run first, since that sets the instance; a call before it is
// not repeated later.
void InputDevice::Install() {
  if (auto* controller = *InputController::instance) controller->inputDevice = this;
}

const char* DeviceName(Device device) {
  switch (device) {
    case Device::None:
      return "None";
    case Device::LHand:
      return "LHand";
    case Device::RHand:
      return "RHand";
    case Device::Hand:
      return "Hand";
    case Device::Remote:
      return "Remote";
    case Device::Gamepad:
      return "Gamepad";
    case Device::LTrackedRemote:
      return "LTrackedRemote";
    case Device::RTrackedRemote:
      return "RTrackedRemote";
    case Device::Touchpad:
      return "Touchpad";
    case Device::Active:
      return "Active";
    case Device::All:
      return "All";
  }
  // Reached by a value equal to no case above.
  return "Unknown";
}

}  // namespace Vorta

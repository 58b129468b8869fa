// The back end over the VR runtime for the standalone headset, which addresses the hands by the
// tracked-controller bits. Held, went-up and axis queries move the hand bits (LHand, RHand,
// Hand) to those; a two-handed went-down query asks each tracked controller on its own, and any
// other went-down mask, one hand's too, passes unchanged.
#pragma once

#include "vr/input/runtime_input_device.h"

namespace Vorta {

class InputSantaCruz : public RuntimeInputDevice {
 public:
  bool GetDown(Button virtualMask, Device controllerMask) override;
  bool GetUp(Button virtualMask, Device controllerMask) override;
  bool Get(Button virtualMask, Device controllerMask) override;
  glm::vec2 Get(Axis2D virtualMask, Device controllerMask) override;

  /// LHand to LTrackedRemote, RHand to RTrackedRemote, Hand to both; other masks unchanged.
  static std::uint32_t TrackedMask(Device controllerMask);
};

}  // namespace Vorta

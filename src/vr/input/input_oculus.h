// The back end over the VR runtime that addresses the hands by the touch controllers' bits
// (LHand, RHand). A two-handed went-down query asks each hand on its own, so either hand's own
// trigger counts; every other query passes its masks to the runtime unchanged.
#pragma once

#include "vr/input/runtime_input_device.h"

namespace Vorta {

class InputOculus : public RuntimeInputDevice {
 public:
  bool GetDown(Button virtualMask, Device controllerMask) override;
  bool GetUp(Button virtualMask, Device controllerMask) override;
  bool Get(Button virtualMask, Device controllerMask) override;
  glm::vec2 Get(Axis2D virtualMask, Device controllerMask) override;
};

}  // namespace Vorta

/*
 * Fetches the runtime afresh for each query and answers false or a zero vector when there is none,
 * so callers need no check of their own.
 */
#include "vr/input/input_oculus.h"

namespace Vorta {

bool InputOculus::GetDown(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  if (!runtime) return false;
  // Only the exact value Hand is split; a mask that joins the hands with other controllers goes to
  // the runtime whole.
  if (controllerMask == Device::Hand) {
    return runtime->WentDown(Bits(virtualMask), Bits(Device::LHand)) ||
           runtime->WentDown(Bits(virtualMask), Bits(Device::RHand));
  }
  return runtime->WentDown(Bits(virtualMask), Bits(controllerMask));
}

bool InputOculus::GetUp(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime && runtime->WentUp(Bits(virtualMask), Bits(controllerMask));
}

bool InputOculus::Get(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime && runtime->Held(Bits(virtualMask), Bits(controllerMask));
}

glm::vec2 InputOculus::Get(Axis2D virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime ? runtime->Axis(Bits(virtualMask), Bits(controllerMask)) : glm::vec2(0);
}

}  // namespace Vorta

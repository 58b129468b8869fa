/*
 * Fetches the runtime afresh for each query and answers false or a zero vector when there is none.
 * TrackedMask prepares the mask for the other queries, while GetDown chooses its bits itself.
 */
#include "vr/input/input_santa_cruz.h"

namespace Vorta {

std::uint32_t InputSantaCruz::TrackedMask(Device controllerMask) {
  const std::uint32_t mask = Bits(controllerMask);
  // Multiplying by the left tracked bit shifts the hand bits up together: 3, both hands, becomes 3
  // * LTrackedRemote. This works only while the right bit is twice the left in both pairs.
  return mask >= 1 && mask <= 3 ? mask * Bits(Device::LTrackedRemote) : mask;
}

bool InputSantaCruz::GetDown(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  if (!runtime) return false;
  if (controllerMask == Device::Hand) {
    return runtime->WentDown(Bits(virtualMask), Bits(Device::LTrackedRemote)) ||
           runtime->WentDown(Bits(virtualMask), Bits(Device::RTrackedRemote));
  }
  return runtime->WentDown(Bits(virtualMask), Bits(controllerMask));
}

bool InputSantaCruz::GetUp(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime && runtime->WentUp(Bits(virtualMask), TrackedMask(controllerMask));
}

bool InputSantaCruz::Get(Button virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime && runtime->Held(Bits(virtualMask), TrackedMask(controllerMask));
}

glm::vec2 InputSantaCruz::Get(Axis2D virtualMask, Device controllerMask) {
  auto* runtime = Runtime();
  return runtime ? runtime->Axis(Bits(virtualMask), TrackedMask(controllerMask)) : glm::vec2(0);
}

}  // namespace Vorta

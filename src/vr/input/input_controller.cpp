/*
 * Answers button questions by passing them to the installed back end, and gathers the held buttons
 * into a bit word for event listeners. The word is filled, announced and cleared within one
 * update, so its order of steps decides what listeners can read.
 */
#include "vr/input/input_controller.h"

#include <array>

#include "vr/input/input_device.h"

namespace Vorta {
namespace {

// The buttons of the per-frame poll, in the order they are asked.
constexpr std::array kPolled = {
    Button::PrimaryIndexTrigger,
    Button::SecondaryIndexTrigger,
    Button::PrimaryHandTrigger,
    Button::PrimaryThumbstick,
    Button::One,
    Button::Two,
    Button::Three,
    Button::Four,
    Button::PrimaryTouchpad,
    Button::DpadDown,
    Button::Back,
};

}  // namespace

bool InputController::Get(MappedButton virtualMask, Device controllerMask) const {
  auto* device = inputDevice.Get();
  return device && device->Get(AsButton(virtualMask), controllerMask);
}

bool InputController::GetDown(MappedButton virtualMask, Device controllerMask) const {
  auto* device = inputDevice.Get();
  return device && device->GetDown(AsButton(virtualMask), controllerMask);
}

bool InputController::GetUp(MappedButton virtualMask, Device controllerMask) const {
  auto* device = inputDevice.Get();
  return device && device->GetUp(AsButton(virtualMask), controllerMask);
}

glm::vec2 InputController::Get(Axis2D virtualMask, Device controllerMask) const {
  auto* device = inputDevice.Get();
  return device ? device->Get(virtualMask, controllerMask) : glm::vec2(0);
}

bool InputController::isPressed(MappedButton flag) const {
  // The word is emptied once the event has run, so outside a listener this is normally false even
  // for a held button.
  return inputDevice && (inputFlag & Bits(flag)) != 0;
}

void InputController::CheckButtonState(MappedButton button) {
  CheckButtonState(AsButton(button));
}

// Bits are only ever added here; clearing is left to Update.
void InputController::CheckButtonState(Button button) {
  auto* device = inputDevice.Get();
  if (device && device->Get(button, Device::Hand)) inputFlag |= Bits(button);
}

void InputController::Awake() {
  instance = this;
}

void InputController::Update() {
  if (!inputDevice) return;
  for (Button button : kPolled) CheckButtonState(button);
  // Held for one frame, a button raises the event twice: first with its bit set, then with an
  // empty word because the last word was not. The third frame stops here.
  if (inputFlag == 0 && lastInputFlag == 0) return;
  _InputEvent.Invoke();
  lastInputFlag = inputFlag;
  inputFlag = 0;
}

}  // namespace Vorta

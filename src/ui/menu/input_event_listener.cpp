#include "ui/menu/input_event_listener.h"

#include "core/events/event_hub.h"
#include "vr/input/input_controller.h"

namespace Zentri {

void InputEventListener::OnEnable() {
  held_ = heldThisFrame_ = false;
  if (auto* input = *Vorta::InputController::instance) {
    listener_ = input->_InputEvent.Add(*this, &InputEventListener::HandleInput);
  }
}

void InputEventListener::OnDisable() {
  if (auto* input = *Vorta::InputController::instance; input && listener_) {
    input->_InputEvent.Remove(listener_);
  }
  listener_ = 0;
}

void InputEventListener::HandleInput() {
  auto* input = *Vorta::InputController::instance;
  if (!input || !input->isPressed(inputFlag)) return;
  heldThisFrame_ = true;
  // The input event comes every frame a button is held: only the first frame is a press.
  if (held_) return;
  held_ = true;
  OnInputEvent.Invoke();
  if (!eventHubName.empty()) EventHub::InvokeString(eventHubName);
}

void InputEventListener::Update() {
  held_ = heldThisFrame_;
  heldThisFrame_ = false;
}

}  // namespace Zentri

/*
 * Feeds the mouse, the navigation axes and the submit and cancel buttons to the UI as events.
 * UpdateModule samples the mouse, ShouldActivateModule compares the last two samples, and Process
 * sends the events. Keyboard events go to the selected object, mouse events to what the pointer
 * data names. Timing and direction kept between calls pace the repeats of a held move.
 */
#include "engine/ui/standalone_input_module.h"

#include "engine/core/world.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Shifts the samples by one, so a second call before ShouldActivateModule would hide a mouse
// movement.
void StandaloneInputModule::UpdateModule() {
  lastMousePosition_ = mousePosition_;
  mousePosition_ = Input().MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() {
  return forceModuleActive || Input().MousePresent();
}

bool StandaloneInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  BaseInput& input = Input();
  return forceModuleActive || input.GetButtonDown(submitButton) ||
         input.GetButtonDown(cancelButton) || RawMoveVector() != glm::vec2(0) ||
         mousePosition_ != lastMousePosition_ || input.GetMouseButtonDown(0);
}

void StandaloneInputModule::ActivateModule() {
  // Making both samples equal keeps earlier travel from counting as fresh movement.
  mousePosition_ = lastMousePosition_ = Input().MousePosition();
  EventSystem& system = GetEventSystem();
  GameObject* toSelect = system.CurrentSelectedGameObject();
  if (!toSelect) toSelect = system.firstSelectedGameObject.Get();
  system.SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  ClearSelection();
}

void StandaloneInputModule::Process() {
  // Each stage runs only if nothing before it used its event: a used update event blocks move and
  // submit, and a used move blocks submit. The mouse is handled regardless.
  bool used = SendUpdateEventToSelectedObject();
  if (GetEventSystem().sendNavigationEvents) {
    if (!used) used |= SendMoveEventToSelectedObject();
    if (!used) SendSubmitEventToSelectedObject();
  }
  ProcessMouseEvent();
}

glm::vec2 StandaloneInputModule::RawMoveVector() {
  BaseInput& input = Input();
  glm::vec2 move(input.GetAxisRaw(horizontalAxis), input.GetAxisRaw(verticalAxis));
  // On the frame of a press a partial reading counts as a full one, so 0.3 becomes 1; 0 stays 0.
  if (input.GetButtonDown(horizontalAxis)) move.x = move.x < 0 ? -1.0f : move.x > 0 ? 1.0f : 0;
  if (input.GetButtonDown(verticalAxis)) move.y = move.y < 0 ? -1.0f : move.y > 0 ? 1.0f : 0;
  return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const double now = World::Current().time.unscaledTime;
  const glm::vec2 move = RawMoveVector();
  if (move == glm::vec2(0)) {
    consecutiveMoveCount_ = 0;
    return false;
  }
  // Positive when the two directions are less than 90 degrees apart; false before the first move,
  // when the last vector is zero.
  const bool sameDirection = glm::dot(move, lastMoveVector_) > 0;
  // A new press ignores the timers, so quick taps are not held to the repeat rate.
  bool allow = Input().GetButtonDown(horizontalAxis) || Input().GetButtonDown(verticalAxis);
  if (!allow) {
    allow = sameDirection && consecutiveMoveCount_ == 1
                ? now > previousActionTime_ + repeatDelay
                : now > previousActionTime_ + 1.0 / inputActionsPerSecond;
  }
  if (!allow) return false;
  AxisEventData& data = GetAxisEventData(move.x, move.y, 0.6f);
  if (data.moveDir != MoveDirection::None) {
    ExecuteEvents::Execute<IMoveHandler>(GetEventSystem().CurrentSelectedGameObject(), data);
    if (!sameDirection) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    previousActionTime_ = now;
    lastMoveVector_ = move;
  } else {
    consecutiveMoveCount_ = 0;
  }
  // Reports whether a handler used the move, not whether one was sent, so an ignored move still
  // lets submit run.
  return data.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  // Read once, so submit and cancel go to the same object even if the submit handler changes the
  // selection.
  GameObject* selected = GetEventSystem().CurrentSelectedGameObject();
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  if (Input().GetButtonDown(submitButton)) ExecuteEvents::Execute<ISubmitHandler>(selected, data);
  if (Input().GetButtonDown(cancelButton)) ExecuteEvents::Execute<ICancelHandler>(selected, data);
  return data.Used();
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& mouse = GetMousePointerEventData(id);
  const MouseButtonEventData& left = mouse.GetButtonState(InputButton::Left);
  ProcessMousePress(left);
  // Pointer movement is processed once, with the left button's data; the other buttons add only
  // presses and drags.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  for (InputButton button : {InputButton::Right, InputButton::Middle}) {
    const MouseButtonEventData& other = mouse.GetButtonState(button);
    ProcessMousePress(other);
    ProcessDrag(*other.buttonData);
  }
  PointerEventData& pointer = *left.buttonData;
  if (pointer.IsScrolling()) {
    // Scrolling goes to what lies under the pointer, whatever is selected.
    GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(
        pointer.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, pointer);
  }
}

}  // namespace engine

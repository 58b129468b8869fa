/*
 * Turns mouse state into hover, press, click, drag and drop events for objects.
 * GetMousePointerEventData reads the input source, raycasts once and fills one record per button.
 * ProcessMove, ProcessDrag and ProcessMousePress work on such records and send events through
 * ExecuteEvents. The records stay in pointerData between calls, which is how a release finds what
 * was pressed and a press finds the time of the last one. mouseState holds bare pointers into that
 * map, so it must be refilled after records are removed.
 */
#include "engine/ui/input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/event_handlers.h"

namespace engine {

namespace {
/// Presses closer together than this on one object count as one multi-click.
constexpr double kMultiClickSeconds = 0.3;

BaseInput& DefaultInput() {
  // Built on the first call and shared by the modules that have no override.
  static BaseInput input;
  return input;
}
}  // namespace

// The base module.

BaseInput& BaseInputModule::Input() {
  return inputOverride ? *inputOverride : DefaultInput();
}

void BaseInputModule::OnEnable() {
  GetEventSystem().AddModule(*this);
}

void BaseInputModule::OnDisable() {
  // Looks the event system up and tests for null, so disabling a module in a world without one
  // does nothing.
  if (auto* system = World::Current().FindService<EventSystem>()) system->RemoveModule(*this);
}

// Takes candidates in the order given, so the caller must pass them front to back. The result is
// empty when no candidate has an object.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const auto& candidate : candidates) {
    if (candidate.gameObject) return candidate;
  }
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Compares squared lengths, which avoids a root. With a dead zone of 0.6, (0.5, 0.3) gives 0.34
  // against 0.36 and counts as no move. Past the zone the longer axis decides, and a tie such as
  // (0.6, 0.6) goes to the vertical: Up.
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  // Climbs from `a`, itself included, and stops at the first object that is `b` or has `b` below
  // it. Objects in separate trees share none, which gives null.
  for (Transform* t = &a->transform; t; t = t->Parent()) {
    if (b->transform.IsChildOf(*t) || &b->transform == t) return &t->gameObject;
  }
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Iterates over a copy because the handlers receive `data` and could change its list during
    // the loop.
    auto hovered = data.hovered;
    for (const auto& object : hovered) {
      ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data);
    }
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnter) return;
  // Null when the pointer comes from nowhere or from another tree; both walks below then run up to
  // the root. Moving between two buttons of one panel sends exit to the first and enter to the
  // second, and the panel hears nothing.
  GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnter);
  if (GameObject* old = data.pointerEnter.Get()) {
    for (Transform* t = &old->transform; t; t = t->Parent()) {
      if (commonRoot && &t->gameObject == commonRoot) break;
      ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject, data);
      std::erase(data.hovered, Ref<GameObject>(t->gameObject));
    }
  }
  data.pointerEnter = Ref<GameObject>(newEnter);
  for (Transform* t = &newEnter->transform; t; t = t->Parent()) {
    if (&t->gameObject == commonRoot) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(&t->gameObject, data);
    data.hovered.emplace_back(t->gameObject);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  // One object serves every call, so the reference returned holds its values only until the next
  // call.
  if (!axisEventData_) axisEventData_ = std::make_unique<AxisEventData>(GetEventSystem());
  axisEventData_->Reset();
  axisEventData_->moveVector = {x, y};
  axisEventData_->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
  return *axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!baseEventData_) baseEventData_ = std::make_unique<BaseEventData>(GetEventSystem());
  baseEventData_->Reset();
  return *baseEventData_;
}

// Mouse state.

bool MouseState::AnyPressesThisFrame() const {
  return std::any_of(std::begin(buttons_), std::end(buttons_),
                     [](const auto& b) { return b.PressedThisFrame(); });
}

bool MouseState::AnyReleasesThisFrame() const {
  return std::any_of(std::begin(buttons_), std::end(buttons_),
                     [](const auto& b) { return b.ReleasedThisFrame(); });
}

const MouseButtonEventData& MouseState::GetButtonState(InputButton button) const {
  return buttons_[static_cast<int>(button)];
}

void MouseState::SetButtonState(InputButton button, FramePressState state, PointerEventData& data) {
  // Stores the address only; the record must outlive the use of this state.
  buttons_[static_cast<int>(button)] = {state, &data};
}

// The pointer module.

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  // The map owns the records through unique_ptr, so their addresses hold while others are added. A
  // true result means a new record, whose earlier position means nothing yet.
  auto it = pointerData.find(id);
  if (it != pointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(GetEventSystem());
  made->pointerId = id;
  data = made.get();
  pointerData.emplace(id, std::move(made));
  return true;
}

void PointerInputModule::RemovePointerData(PointerEventData& data) {
  // Destroys the record that `data` refers to; the caller must not touch it afterwards.
  pointerData.erase(data.pointerId);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) {
  PointerEventData* data = nullptr;
  GetPointerData(id, data, false);
  return data;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  PointerEventData* data = GetLastPointerEventData(pointerId);
  return data && data->pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int button) {
  const bool pressed = Input().GetMouseButtonDown(button);
  const bool released = Input().GetMouseButtonUp(button);
  // Tested first, or a press and release within one frame would be reported as a press alone.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

// Copies where the pointer is and what lies under it. Press, click and drag fields are left alone,
// so each button keeps its own gesture.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const glm::vec2 position = Input().MousePosition();
  // A new record starts at the current position, so its first delta is zero instead of a jump from
  // the default position.
  if (created) left->position = position;
  left->delta = position - left->position;
  left->position = position;
  left->scrollDelta = Input().MouseScrollDelta();
  left->button = InputButton::Left;
  GetEventSystem().RaycastAll(*left, raycastResultCache);
  left->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
  raycastResultCache.clear();

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // Runs after the raycast, so the right and middle buttons reuse the left one's hit.
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  mouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), *left);
  mouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), *right);
  mouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), *middle);
  return mouseState;
}

bool PointerInputModule::ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position,
                                         float threshold, bool useDragThreshold) {
  if (!useDragThreshold) return true;
  const glm::vec2 moved = pressPosition - position;
  // Squared distance again, and reaching the threshold is enough: a move of (6, 8) with a
  // threshold of 10 gives 100 >= 100 and starts a drag.
  return glm::dot(moved, moved) >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag) return;
  if (!pointerEvent.dragging &&
      ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position,
                      static_cast<float>(GetEventSystem().pixelDragThreshold),
                      pointerEvent.useDragThreshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(pointerEvent.pointerDrag.Get(), pointerEvent);
    pointerEvent.dragging = true;
  }
  if (pointerEvent.dragging) {
    // When the drag belongs to another object than the press, such as a list dragged by one of its
    // buttons, the pressed object gets its up event now and loses the click. If one object handles
    // both, the press stays and a click can still follow.
    if (pointerEvent.PointerPress() != pointerEvent.pointerDrag.Get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.PointerPress(), pointerEvent);
      pointerEvent.eligibleForClick = false;
      pointerEvent.SetPointerPress(nullptr);
      pointerEvent.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(pointerEvent.pointerDrag.Get(), pointerEvent);
  }
}

void PointerInputModule::ProcessMousePress(const MouseButtonEventData& data) {
  PointerEventData& pointerEvent = *data.buttonData;
  GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
  if (data.PressedThisFrame()) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = glm::vec2(0);
    pointerEvent.dragging = false;
    // Set again on each press, before the potential-drag event below, whose handler may clear it
    // to start dragging without the threshold.
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
    // Comes before the down event, so a down handler that selects its own object is not undone.
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, pointerEvent);
    // An object that handles clicks but not presses still becomes the pressed one; otherwise the
    // release would have nothing to match.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    const double now = World::Current().time.unscaledTime;
    // Must read lastPress and clickTime before they are updated below. A second press on the same
    // object 0.2 seconds later raises the count from 1 to 2; one after 0.3 seconds or more starts
    // again at 1.
    if (pressed && pointerEvent.lastPress == pressed) {
      const double sinceLast = now - pointerEvent.clickTime;
      pointerEvent.clickCount = sinceLast < kMultiClickSeconds ? pointerEvent.clickCount + 1 : 1;
    } else {
      pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(pressed);
    pointerEvent.rawPointerPress = Ref<GameObject>(currentOverGo);
    pointerEvent.clickTime = now;
    pointerEvent.pointerDrag =
        Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    if (pointerEvent.pointerDrag) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(pointerEvent.pointerDrag.Get(),
                                                              pointerEvent);
    }
  }
  // Follows the press branch, so a press and release in one frame sends down, up and click in
  // order.
  if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, currentOverGo);
}

void PointerInputModule::ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo) {
  ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.PointerPress(), pointerEvent);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  // A click needs the release to be over the same handler as the press. Drop is the other branch,
  // so a release that clicks sends no drop.
  if (pointerEvent.PointerPress() && pointerEvent.PointerPress() == clickHandler &&
      pointerEvent.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pointerEvent.PointerPress(), pointerEvent);
  } else if (pointerEvent.pointerDrag && pointerEvent.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, pointerEvent);
  }
  pointerEvent.eligibleForClick = false;
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.rawPointerPress = nullptr;
  // End drag comes after drop and while `dragging` is still true, so handlers of both can read the
  // drag state.
  if (pointerEvent.pointerDrag && pointerEvent.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(pointerEvent.pointerDrag.Get(), pointerEvent);
  }
  pointerEvent.dragging = false;
  pointerEvent.pointerDrag = nullptr;
  if (currentOverGo != pointerEvent.pointerEnter.Get()) {
    // Clears the whole hover chain first, so the second call enters every object from the new
    // target up to the root.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
  }
}

void PointerInputModule::ClearSelection() {
  BaseEventData& data = GetBaseEventData();
  for (auto& [id, pointer] : pointerData) HandlePointerExitAndEnter(*pointer, nullptr);
  // Only after the exits have been sent, since they need the records.
  pointerData.clear();
  GetEventSystem().SetSelectedGameObject(nullptr, &data);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo,
                                                    BaseEventData& pointerEvent) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectable != GetEventSystem().CurrentSelectedGameObject()) {
    GetEventSystem().SetSelectedGameObject(nullptr, &pointerEvent);
  }
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
  GameObject* selected = GetEventSystem().CurrentSelectedGameObject();
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data);
  // Read at once, because the shared event data is reset by the next GetBaseEventData call.
  return data.Used();
}

}  // namespace engine

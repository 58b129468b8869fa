/*
 * Turns the laser into mouse input for the UI: Process casts a ray from rayTransform, fills three
 * pointer records and feeds them to the press, move, drag and scroll handling. The left record
 * makes the cast and takes the trigger as its button; the right and middle ones copy it and report
 * no button change. keyPressed, pressOnRoomButton and takenTrigger_ carry the trigger's history
 * between frames, so a pull that was refused when it began does not press a panel later while
 * still held.
 */
#include "vr/pointer/cp_ui_input_module.h"

#include <cmath>

#include "core/fade/screen_fade.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "vr/input/input_controller.h"
#include "vr/pointer/button_vr.h"
#include "vr/pointer/ui_raycaster.h"

namespace Vorta {
namespace {

bool IsPointingDevice(Device device) {
  return device == Device::LHand || device == Device::RHand || device == Device::LTrackedRemote ||
         device == Device::RTrackedRemote;
}

// Devices other than the two left ones count as right, so this is meant for those IsPointingDevice
// accepts.
platform::VrHand HandOf(Device device) {
  return device == Device::LHand || device == Device::LTrackedRemote ? platform::VrHand::Left
                                                                     : platform::VrHand::Right;
}

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

void CPUIInputModule::Start() {
  instance = this;
}

void CPUIInputModule::ActivateModule() {
  engine::PointerInputModule::ActivateModule();
  auto& events = GetEventSystem();
  // An existing selection wins over the event system's first one.
  engine::GameObject* selected = events.CurrentSelectedGameObject();
  if (!selected) selected = events.firstSelectedGameObject.Get();
  events.SetSelectedGameObject(selected, &GetBaseEventData());
}

void CPUIInputModule::DeactivateModule() {
  engine::PointerInputModule::DeactivateModule();
  ClearVrSelection();
}

void CPUIInputModule::ClearVrSelection() {
  // Moves each pointer off what it hovers before the selection is cleared. The records are not
  // erased here.
  for (auto& [id, record] : m_VRRayPointerData) HandlePointerExitAndEnter(*record, nullptr);
  ClearSelection();
}

// Returns true only when it has made a new record. If there is none and `create` is false, `data`
// is left untouched, so callers start it as null. The map holds the records through unique_ptr, so
// a pointer handed out earlier stays valid when more are added.
bool CPUIInputModule::GetPointerData(int id, VRPointerEventData*& data, bool create) {
  auto it = m_VRRayPointerData.find(id);
  if (it != m_VRRayPointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) return false;
  auto record = std::make_unique<VRPointerEventData>(GetEventSystem());
  record->pointerId = id;
  data = record.get();
  m_VRRayPointerData.emplace(id, std::move(record));
  return true;
}

void CPUIInputModule::Process() {
  // GetGazePointerData dereferences rayTransform, so this test must come first. While it fails,
  // the records and the trigger's history stay as they were.
  if (!IsPointingDevice(activeController) || !rayTransform) return;
  SendUpdateEventToSelectedObject();
  ProcessMouseEvent(GetGazePointerData());
}

engine::MouseState& CPUIInputModule::GetGazePointerData() {
  VRPointerEventData* left = nullptr;
  GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  // Notes the frame in which the laser came to this hand. PointsAtPanel accepts the hand only in
  // later frames: taken over in frame 100, it can answer true from frame 101.
  if (rayHand_ != activeController) {
    rayHand_ = activeController;
    rayHandSince_ = engine::Time().frameCount;
  }
  worldSpaceRay = {rayTransform->Position(), rayTransform->Forward()};
  left->worldSpaceRay = worldSpaceRay;
  left->scrollDelta = GetExtraScrollDelta();
  left->button = engine::InputButton::Left;
  left->useDragThreshold = true;

  GetEventSystem().RaycastAll(*left, raycastResultCache);
  left->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
  raycastResultCache.clear();
  // Only a hit from a UIRaycaster can be turned into a screen position; otherwise this block
  // leaves position and delta alone. The delta has to be taken before the old position is
  // overwritten.
  if (auto* caster = dynamic_cast<UIRaycaster*>(left->pointerCurrentRaycast.module.Get())) {
    const glm::vec2 position = caster->GetScreenPosition(left->pointerCurrentRaycast);
    left->delta = position - left->position;
    left->position = position;
  }

  VRPointerEventData* right = nullptr;
  VRPointerEventData* middle = nullptr;
  GetPointerData(kMouseRightId, right, true);
  GetPointerData(kMouseMiddleId, middle, true);
  // These buttons follow the left record's ray without a cast of their own. The button is set
  // after the copy, so it holds whatever the copy brings along.
  for (auto [record, button] : {std::pair{right, engine::InputButton::Right},
                                std::pair{middle, engine::InputButton::Middle}}) {
    CopyFromTo(*left, *record);
    record->worldSpaceRay = left->worldSpaceRay;
    record->button = button;
  }

  mouseState.SetButtonState(engine::InputButton::Left, GetGazeButtonState(), *left);
  mouseState.SetButtonState(engine::InputButton::Right, engine::FramePressState::NotChanged,
                            *right);
  mouseState.SetButtonState(engine::InputButton::Middle, engine::FramePressState::NotChanged,
                            *middle);
  return mouseState;
}

bool CPUIInputModule::PointsAtPanel(Device hand) const {
  // A hand that has only now taken the laser over had none to show the player where it aimed.
  if (hand != activeController || hand != rayHand_ || rayHandSince_ >= engine::Time().frameCount) {
    return false;
  }
  // Uses the hit stored by the latest GetGazePointerData and makes no new cast.
  auto it = m_VRRayPointerData.find(kMouseLeftId);
  return it != m_VRRayPointerData.end() && it->second->pointerCurrentRaycast.gameObject;
}

// Keeps the hand's current trigger pull from pressing panels. GetGazeButtonState drops the claim
// once that trigger is up, and a call for the other hand replaces it.
void CPUIInputModule::TakeTrigger(Device hand) {
  takenTrigger_ = hand;
  if (hand != activeController || !keyPressed) return;
  // The press already reached a control: its release must neither click nor drop.
  auto it = m_VRRayPointerData.find(kMouseLeftId);
  if (it == m_VRRayPointerData.end()) return;
  it->second->eligibleForClick = false;
  // A drag under way is left to finish. One that has not started yet is forgotten, so ProcessDrag
  // returns at once.
  if (!it->second->dragging) it->second->pointerDrag = {};
}

engine::FramePressState CPUIInputModule::GetGazeButtonState() {
  auto* input = *InputController::instance;
  // Checks the claimed hand, not the active one, so the claim ends with its own trigger even if
  // the laser has changed hands.
  if (takenTrigger_ != Device::None &&
      !(input && input->Get(MappedButton::Trigger, takenTrigger_))) {
    takenTrigger_ = Device::None;
  }
  const bool held = input && input->Get(MappedButton::Trigger, activeController);
  // Handled before the tests for fades and room buttons, so a press that has begun still gets its
  // release when a fade starts meanwhile. If the laser changes hands during a press, the new
  // hand's trigger decides: when it is up, that counts as the release.
  if (keyPressed) {
    if (held) return engine::FramePressState::NotChanged;
    keyPressed = false;
    return engine::FramePressState::Released;
  }
  if (!held) {
    pressOnRoomButton = false;
    return engine::FramePressState::NotChanged;
  }
  const bool covered = *Zentri::ScreenFade::fadeState != Zentri::ScreenFade::FadeState::off;
  const bool taken = takenTrigger_ == activeController;
  // The refusal lasts for the whole pull. A trigger pulled during a fade and still held after it
  // presses nothing; it must be let go, which clears the flag above, and pulled again.
  if (pressOnRoomButton || covered || taken || ButtonVr::Touched(HandOf(activeController))) {
    pressOnRoomButton = true;
    return engine::FramePressState::NotChanged;
  }
  keyPressed = true;
  return engine::FramePressState::Pressed;
}

glm::vec2 CPUIInputModule::GetExtraScrollDelta() const {
  auto* input = *InputController::instance;
  if (!useRightStickScroll || !input) return glm::vec2(0);
  glm::vec2 scroll = input->Get(Axis2D::SecondaryThumbstick, Device::Active);
  // Each axis is cut off by itself and the rest is not rescaled: with a dead zone of 0.2, (0.1,
  // 0.8) becomes (0, 0.8).
  if (std::abs(scroll.x) < rightStickDeadZone) scroll.x = 0;
  if (std::abs(scroll.y) < rightStickDeadZone) scroll.y = 0;
  return scroll;
}

void CPUIInputModule::ProcessMouseEvent(engine::MouseState& state) {
  const auto& left = state.GetButtonState(engine::InputButton::Left);
  auto& leftData = *left.buttonData;
  if (left.PressedThisFrame()) {
    // The cast relies on the left button's data being the record that GetGazePointerData put
    // there.
    static_cast<CPUIPointerEventData&>(leftData).swipeStart = Input().MousePosition();
  }
  ProcessMousePress(left);
  ProcessMove(leftData);
  ProcessDrag(leftData);
  // Hover is driven by the left record alone, so these two skip ProcessMove.
  for (auto button : {engine::InputButton::Right, engine::InputButton::Middle}) {
    const auto& data = state.GetButtonState(button);
    ProcessMousePress(data);
    ProcessDrag(*data.buttonData);
  }
  // The squared length is above zero as soon as one axis got past the dead zone. The event goes to
  // the handler found from the object under the laser, which need not be that object itself.
  if (glm::dot(leftData.scrollDelta, leftData.scrollDelta) > 0) {
    engine::GameObject* over = leftData.pointerCurrentRaycast.gameObject.Get();
    auto* handler = engine::ExecuteEvents::GetEventHandler<engine::IScrollHandler>(over);
    engine::ExecuteEvents::ExecuteHierarchy<engine::IScrollHandler>(handler, leftData);
  }
}

// Measures the angle, seen from the press camera, between the pressed point and the current one,
// so a panel's distance does not change how far the hand must turn. The cosine falls as the angle
// grows, hence the less-than: with a threshold of 5 degrees the limit is about 0.996, and a 10
// degree move gives about 0.985 and starts the drag. Without a camera a thresholded drag does not
// start.
bool CPUIInputModule::ShouldStartDrag(const engine::PointerEventData& pointerEvent) const {
  if (!pointerEvent.useDragThreshold) return true;
  const engine::Camera* camera = pointerEvent.PressEventCamera();
  if (!camera) return false;
  const glm::vec3 eye = camera->transform.Position();
  const glm::vec3 a = glm::normalize(pointerEvent.pointerPressRaycast.worldPosition - eye);
  const glm::vec3 b = glm::normalize(pointerEvent.pointerCurrentRaycast.worldPosition - eye);
  return glm::dot(a, b) < std::cos(angleDragThreshold * kDegreesToRadians);
}

void CPUIInputModule::ProcessDrag(engine::PointerEventData& pointerEvent) {
  if (!pointerEvent.pointerDrag) return;
  if (!pointerEvent.dragging && ShouldStartDrag(pointerEvent)) {
    engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(pointerEvent.pointerDrag.Get(),
                                                              pointerEvent);
    pointerEvent.dragging = true;
  }
  // The frame that begins a drag passes this test too, so the target gets its first drag event
  // right after the begin event.
  if (!pointerEvent.dragging) return;
  // When the drag belongs to another object than the one pressed, such as a list dragged by one of
  // its buttons, the pressed object gets its pointer-up now and loses the click. Otherwise letting
  // go after a scroll could also click the button.
  if (pointerEvent.PointerPress() != pointerEvent.pointerDrag.Get()) {
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(pointerEvent.PointerPress(),
                                                              pointerEvent);
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress = nullptr;
  }
  engine::ExecuteEvents::Execute<engine::IDragHandler>(pointerEvent.pointerDrag.Get(),
                                                       pointerEvent);
}

}  // namespace Vorta

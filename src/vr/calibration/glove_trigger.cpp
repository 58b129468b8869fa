#include "vr/calibration/glove_trigger.h"

#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "vr/calibration/glove_position_persistance.h"
#include "vr/input/input_controller.h"
#include "vr/pointer/cp_ui_input_module.h"

namespace Vorta {

const char* TrackerHandName(TrackerHand hand) {
  switch (hand) {
    case TrackerHand::Left:
      return "Left";
    case TrackerHand::Right:
      return "Right";
    case TrackerHand::None:
      return "None";
    case TrackerHand::Both:
      return "Both";
  }
  return "None";
}

void GloveTrigger::EnableStateHook() {
  if (isAttached) return;
  auto* input = *InputController::instance;
  if (!input) return;
  auto* glove = ::Tools::Objects::FindChild(gameObject, "Boxing Glove Left", true);
  if (!glove) glove = ::Tools::Objects::FindChild(gameObject, "Boxing Glove Right", true);
  if (glove) gloveChild = glove->transform;
  platform::Log::Info("Attaching gloves control to event handler: {}", TrackerHandName(hand));
  listener_ = input->_InputEvent.Add(*this, &GloveTrigger::HandleInput);
  isAttached = true;
}

void GloveTrigger::DisableStateHook() {
  if (!isAttached) return;
  platform::Log::Info("Detaching gloves control to event handler: {}", TrackerHandName(hand));
  if (auto* input = *InputController::instance) input->_InputEvent.Remove(listener_);
  isAttached = false;
  // A glove still held off its hand when the mode ends (the other hand pressed Done, or Back came)
  // would hang in the room for good: it goes back onto the hand, where the next frame
  // puts it at the pose last stored.
  if (auto* glove = gloveChild.Get(); glove && !glove->Parent())
    glove->SetParent(&transform, false);
}

void GloveTrigger::OnStateChange(MenuState::State /*oldState*/, MenuState::State newState) {
  adjustMode = newState == MenuState::State::GLOVES;
}

void GloveTrigger::HandleInput() {
  if (hand != TrackerHand::Left && hand != TrackerHand::Right) return;
  auto* input = *InputController::instance;
  auto* glove = gloveChild.Get();
  if (!input || !glove) return;
  const Device device = hand == TrackerHand::Left ? Device::LHand : Device::RHand;
  auto* pointer = *CPUIInputModule::instance;
  if (input->GetDown(MappedButton::Trigger, device)) {
    // Aimed at the panel, the pull works the panel's controls; anywhere else it takes the glove,
    // and then it is the glove's alone: it presses nothing the laser comes to point at.
    if (pointer && pointer->PointsAtPanel(device)) return;
    glove->SetParent(nullptr, true);
    if (pointer) pointer->TakeTrigger(device);
  } else if (input->GetUp(MappedButton::Trigger, device) && !glove->Parent()) {
    glove->SetParent(&transform, true);
    if (auto* persistance = glove->gameObject.GetComponent<GlovePositionPersistance>()) {
      persistance->StorePosition();
    }
  }
}

void GloveTrigger::OnDestroy() {
  DisableStateHook();
}

}  // namespace Vorta

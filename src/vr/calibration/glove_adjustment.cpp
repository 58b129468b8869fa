/*
 * Joins two components through the menu state: the screen side changes that state and what the
 * hands show, and the rig side answers the change by switching the glove triggers. The screen side
 * never touches the triggers itself. Its listener id doubles as the flag that the mode is open, so
 * subscribing and unsubscribing also open and close the mode for whoever asks.
 */
#include "vr/calibration/glove_adjustment.h"

#include "core/registry/global.h"
#include "engine/core/world.h"
#include "vr/input/input_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Vorta {
namespace {

void ChangeMenuState(MenuState::State state) {
  if (auto* menu = Zentri::Global::Get<MenuState>()) menu->ChangeState(state);
}

void ShowHands(KordoCameraRig::ControllerState state) {
  if (auto* rig = *KordoCameraRig::instance) rig->controllerState(state);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void GloveAdjustment_UI::StartAdjustment() {
  // A second start while the mode is open must not subscribe again: the first id would be
  // overwritten and its handler could no longer be removed.
  if (auto* input = *InputController::instance; input && !listener_) {
    listener_ = input->_InputEvent.Add(*this, &GloveAdjustment_UI::HandleInput);
  }
  SetActive(adjustmentUIContainer, true);
  SetActive(startButton, false);
  ShowHands(KordoCameraRig::ControllerState::adjustGloves);
  ChangeMenuState(MenuState::State::GLOVES);
}

void GloveAdjustment_UI::HandleInput() {
  auto* input = *InputController::instance;
  if (input && input->isPressed(MappedButton::Back)) EndAdjustment();
}

void GloveAdjustment_UI::EndAdjustment() {
  if (auto* input = *InputController::instance; input && listener_) {
    input->_InputEvent.Remove(listener_);
  }
  // Cleared even when the input controller is already gone, so the mode counts as closed and
  // disabling the screen does not end it a second time.
  listener_ = 0;
  endedFrame_ = engine::Time().frameCount;
  SetActive(adjustmentUIContainer, false);
  SetActive(startButton, true);
  ShowHands(KordoCameraRig::ControllerState::showLaser);
  ChangeMenuState(MenuState::State::PAUSED);
}

void GloveAdjustment_UI::OnEnable() {
  SetActive(settingsButton, false);
}

// If Back closes the mode in frame 500, this stays true for the rest of frame 500, so a component
// that handles the same press later does not act on it too. From frame 501 Back is free again.
bool GloveAdjustment_UI::HoldsBack() const {
  return IsAdjusting() || endedFrame_ == engine::Time().frameCount;
}

void GloveAdjustment_UI::OnDisable() {
  // The screen going away ends the mode, or the hands would stay in it with nothing to close it.
  if (IsAdjusting()) EndAdjustment();
  SetActive(settingsButton, true);
}

void GloveAdjustment_Main::Awake() {
  gloveTriggers.clear();
  for (auto* trigger : gameObject.GetComponentsInChildren<GloveTrigger>(true)) {
    gloveTriggers.emplace_back(trigger);
  }
}

void GloveAdjustment_Main::OnEnable() {
  listener_ = MenuState::OnStateChange->Add(*this, &GloveAdjustment_Main::OnStateChange);
}

void GloveAdjustment_Main::OnDisable() {
  if (listener_) MenuState::OnStateChange->Remove(listener_);
  listener_ = 0;
}

void GloveAdjustment_Main::OnStateChange(MenuState::State oldState, MenuState::State newState) {
  if (newState == MenuState::State::GLOVES) {
    StartAdjustment();
  } else if (oldState == MenuState::State::GLOVES && newState == MenuState::State::PAUSED) {
    EndAdjustment();
  }
}

void GloveAdjustment_Main::StartAdjustment() {
  for (const auto& trigger : gloveTriggers) {
    // Looked up on each use, so a trigger destroyed since it was collected is skipped.
    if (auto* t = trigger.Get()) t->SetEnabled(true);
  }
}

void GloveAdjustment_Main::EndAdjustment() {
  for (const auto& trigger : gloveTriggers) {
    if (auto* t = trigger.Get()) t->SetEnabled(false);
  }
}

}  // namespace Vorta

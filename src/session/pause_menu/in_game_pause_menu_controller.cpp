/*
 * Runs the in-game pause menu as a small state machine of running, paused and gloveAdjust. Pause
 * events move it between the first two through PauseGame and UnpauseGame, and the glove adjustment
 * is entered and left by its own pair of methods. Each move keeps the panels, the hands, the menu
 * state and the hub events in step with pauseState. In the lobby and after a workout, a pause
 * event closes whatever is open.
 */
#include "session/pause_menu/in_game_pause_menu_controller.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "vr/input/input_controller.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {
namespace {

using Phase = GlobalStateTracking::GlobalStates;
using Hands = Vorta::KordoCameraRig::ControllerState;

void ShowHands(Hands state) {
  if (auto* rig = *Vorta::KordoCameraRig::instance) rig->controllerState(state);
}

void ChangeMenuState(Vorta::MenuState::State state) {
  if (auto* menu = Global::Get<Vorta::MenuState>()) menu->ChangeState(state);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

bool RestartOffered(bool isTutorial, bool inRoom, bool isClass) {
  return !isTutorial && !inRoom && isClass;
}

void InGamePauseMenuController::Start() {
  instance = this;
  // The three panels are searched for inside the menu only; without a menu they stay as they were,
  // and SetActive skips empty references.
  auto* menu = ::Tools::Objects::FindChild(gameObject, "InGamePauseMenu", true);
  if (menu) {
    adjustmentUIPanel = ::Tools::Objects::FindChild(*menu, "GloveAdjustmentPanel", true);
    mainItemsPanel = ::Tools::Objects::FindChild(*menu, "PauseMenuPanel", true);
    trackDescriptionText = ::Tools::Objects::FindChild(*menu, "INGAME_TRACK_DESCRIPTION", true);
  }
  restartButton = ::Tools::Objects::FindChild(gameObject, "RestartButton", true);
  Vorta::GlobalPauseController::onChangePause->Add(*this,
                                                   &InGamePauseMenuController::OnChangePause);
  if (auto* input = *Vorta::InputController::instance) {
    input->_InputEvent.Add(*this, &InGamePauseMenuController::HandleInput);
  }
}

void InGamePauseMenuController::LateUpdate() {
  if (pauseState == MenuPauseState::running) return;
  auto* rig = *Vorta::KordoCameraRig::instance;
  const auto wanted =
      pauseState == MenuPauseState::gloveAdjust ? Hands::adjustGloves : Hands::showLaser;
  // Compared first, so the rig is told only when something else has changed the hands.
  if (rig && rig->controllerState() != wanted) rig->controllerState(wanted);
}

// Both listeners die with the component.
void InGamePauseMenuController::OnDestroy() {
  // Cleared only if it still points here, so a controller that started later keeps its place.
  if (*instance == this) instance = nullptr;
}

void InGamePauseMenuController::OnChangePause(bool isPaused) {
  const auto phase = *GlobalStateTracking::globalState;
  if (phase == Phase::Lobby || phase == Phase::PostWorkout) {
    CloseOutsideSession();
    return;
  }
  // In gloveAdjust neither branch applies: a pause or unpause from elsewhere leaves the adjustment
  // open until it is ended.
  if (pauseState == MenuPauseState::running && isPaused) {
    PauseGame();
  } else if (pauseState == MenuPauseState::paused && !isPaused) {
    UnpauseGame();
  }
}

void InGamePauseMenuController::PauseGame() {
  ShowHands(Hands::showLaser);
  pauseState = MenuPauseState::paused;
  EventHub::InvokeString(kShowEvent);
  ChangeMenuState(Vorta::MenuState::State::PAUSED);

  const auto* factory = *Kordo::MoveCueFactoryKordo::instance;
  // An empty function must not be called, as std::function would throw; it counts as not being in
  // a room.
  const bool inRoom = *isInRoom && (*isInRoom)();
  const bool isClass =
      *GlobalStateTracking::excerciseMode == GlobalStateTracking::ExcerciseMode::Workout;
  // Worked out anew at each pause. A class played alone shows the button; the same class in a room
  // hides it.
  SetActive(restartButton, RestartOffered(factory && factory->_isTutorial, inRoom, isClass));
}

void InGamePauseMenuController::UnpauseGame() {
  ChangeMenuState(Vorta::MenuState::State::INACTIVE);
  // Has to be running before the gloves go on, or LateUpdate would bring the laser back.
  pauseState = MenuPauseState::running;
  EventHub::InvokeString(kHideEvent);
  ShowHands(Hands::showGloves);
}

void InGamePauseMenuController::CloseOutsideSession() {
  if (pauseState == MenuPauseState::running) return;
  // Puts the panels back as EndAdjustment does, so the next pause opens on the main items and not
  // on the glove panel.
  if (pauseState == MenuPauseState::gloveAdjust) {
    SetActive(adjustmentUIPanel, false);
    SetActive(mainItemsPanel, true);
    SetActive(trackDescriptionText, true);
  }
  pauseState = MenuPauseState::running;
  EventHub::InvokeString(kHideEvent);
}

void InGamePauseMenuController::StartAdjustment() {
  // Adds a pause under its own reason, so the game stays held during the adjustment even if
  // another reason is lifted.
  Vorta::GlobalPauseController::Pause(Vorta::GlobalPauseController::GloveAdjust);
  SetActive(adjustmentUIPanel, true);
  SetActive(mainItemsPanel, false);
  SetActive(trackDescriptionText, false);
  pauseState = MenuPauseState::gloveAdjust;
  ShowHands(Hands::adjustGloves);
  ChangeMenuState(Vorta::MenuState::State::GLOVES);
}

void InGamePauseMenuController::EndAdjustment() {
  SetActive(adjustmentUIPanel, false);
  SetActive(mainItemsPanel, true);
  SetActive(trackDescriptionText, true);
  pauseState = MenuPauseState::paused;
  ShowHands(Hands::showLaser);
  ChangeMenuState(Vorta::MenuState::State::PAUSED);
  // Comes after pauseState is paused again: if this ends the pause, OnChangePause then closes the
  // menu through UnpauseGame. Still in gloveAdjust, it would ignore the event and leave the menu
  // open.
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::GloveAdjust);
}

void InGamePauseMenuController::HandleInput() {
  const auto phase = *GlobalStateTracking::globalState;
  if (phase != Phase::Lobby && phase != Phase::PreWorkout && phase != Phase::Workout) return;
  auto* input = *Vorta::InputController::instance;
  if (!input || !input->isPressed(Vorta::MappedButton::Back)) return;
  // Back only ends the adjustment; in the plain pause menu it does nothing here.
  if (pauseState == MenuPauseState::gloveAdjust) EndAdjustment();
}

}  // namespace Zentri

/*
 * Opens the main menu when the state is entered and takes its input listener away when the state
 * is left. Entering starts a routine that resets the global state, waits for the camera rig and
 * start-up, then shows the laser, opens the menu and subscribes to input. The ready flag is set as
 * that routine's last step, and the way home does nothing until then.
 */
#include "session/states/game_state_menu.h"

#include "core/constants/constants.h"
#include "core/panels/menu_child_switch.h"
#include "core/registry/global.h"
#include "engine/core/application.h"
#include "services/sound/sound_effect_manager.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "vr/input/input_controller.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"

namespace Zentri {

void GameStateMenu::OnEnableGameState() {
  StartRoutine(Open());
}

engine::Routine GameStateMenu::Open() {
  GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::None;
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Lobby;
  Vorta::GlobalPauseController::EndPlayerPause();
  if (auto* pauseMenu = *InGamePauseMenuController::instance) pauseMenu->CloseOutsideSession();
  SoundEffects::SoundEffectManager::PlaySingle(SoundEffects::SoundEffectId::Kordo_UI_MenuStart);
  // The waits run one after another, so the laser, the menu and the input listener all come after
  // start-up is complete.
  co_await engine::Until([] { return Vorta::CameraRigLink::Rig() != nullptr; });
  co_await engine::Until(Vorta::CameraRigLink::IsInitialised);
  co_await engine::Until([] { return *Vorta::SetupManagerQuest::isComplete; });
  Vorta::CameraRigLink::ShowLaser();
  if (auto* menu = Global::Get<Vorta::MenuState>())
    menu->ChangeState(Vorta::MenuState::State::PAUSED);
  if (auto* input = *Vorta::InputController::instance) {
    inputListener_ = input->_InputEvent.Add(*this, &GameStateMenu::HandleInput);
  }
  ready_ = true;
}

void GameStateMenu::HandleInput() {
  auto* input = *Vorta::InputController::instance;
  auto* menu = Global::Get<Vorta::MenuState>();
  if (!input || !menu) return;
  // Back acts only while the glove adjustment is open; in any other menu state the press is
  // ignored here.
  if (input->isPressed(Vorta::MappedButton::Back) &&
      menu->state() == Vorta::MenuState::State::GLOVES) {
    menu->ChangeState(Vorta::MenuState::State::PAUSED);
  }
}

void GameStateMenu::OnDisableGameState() {
  ready_ = false;
  // The id is zero when the state is left before the routine subscribed, and then there is nothing
  // to remove.
  if (auto* input = *Vorta::InputController::instance; input && inputListener_) {
    input->_InputEvent.Remove(inputListener_);
  }
  inputListener_ = 0;
  SoundEffects::SoundEffectManager::PlaySingle(SoundEffects::SoundEffectId::Kordo_SceneChange);
}

void GameStateMenu::OnExitToMainMenu() {
  auto* menus = *MenuChildSwitch::instance;
  if (!ready_ || !menus) return;
  const std::string home(MenuChildSwitch::kRootPanel);
  // Home is selected only when it is not already the latest panel, so asking twice adds no second
  // visit.
  if (menus->history.empty() || menus->history.back() != home) menus->Select(home);
}

void GameStateMenu::OnExitClicked() {
  engine::Application::Quit();
}

}  // namespace Zentri

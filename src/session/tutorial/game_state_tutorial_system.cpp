/*
 * Runs tutorials that are written as behaviour trees and builds the buttons that choose them. A
 * TutorialButton stores its name in the shared tutorialName and asks GameStateManager for this
 * state; OnEnableGameState then starts Initialise, which waits for the avatar's anchor, resets the
 * session and starts the tree whose object has that name. Pausing stops the manager and the cues,
 * and leaving the state stops the trees and finishes the cues in flight.
 */
#include "session/tutorial/game_state_tutorial_system.h"

#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "session/counters/countdown_timer.h"
#include "session/environments/environment_manager.h"
#include "session/states/game_state_manager.h"
#include "session/tutorial/avatar_anchor.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

namespace {
void Teaching(bool on) {
  if (auto* legacy = *MoveCueFactory::instance) legacy->_isTutorial = on;
  // The tutorial's words show in the message popups, which follow the newer factory's flag.
  if (auto* factory = *Kordo::MoveCueFactoryKordo::instance) factory->_isTutorial = on;
}
}  // namespace

void GameStateTutorialSystem::OnEnableGameState() {
  Vorta::PlayerHeightTracking::SetPlayerHeight();
  // A tutorial left by the pause menu leaves the manager off; every entry starts it again.
  if (auto* m = manager.Get()) m->SetEnabled(true);
  StartRoutine(Initialise(false));
}

void GameStateTutorialSystem::SwitchToWorkout(const std::string& workoutName) {
  // The name is set before the routine starts, because Initialise looks the tree up by it.
  tutorialName = workoutName;
  StartRoutine(Initialise(true));
}

engine::Routine GameStateTutorialSystem::Initialise(bool fadeToBlack) {
  if (fadeToBlack) {
    ScreenFade::FadeOut(dipToBlackTime);
    // Waits twice the fade time, so the change happens a moment after the screen has gone dark:
    // with dipToBlackTime 0.5 that is 1 s.
    co_await engine::Seconds(2 * dipToBlackTime);
  }
  // Nothing below runs until an anchor exists, and the wait has no time limit.
  co_await engine::Until([] { return *TutorialSystem::AvatarAnchor::instance != nullptr; });
  Teaching(true);
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
  if (auto* timer = Global::Get<CountdownTimer>()) timer->ResetTimer();
  ResetGlobalScore();
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  for (const auto& tree : behaviorTrees) {
    // The object's name is the key, and the first match wins. Its object is made active here, but
    // the tree itself starts only further down.
    if (tree && tree->gameObject.name == *tutorialName) {
      behaviorTree = tree;
      tree->gameObject.SetActive(true);
      break;
    }
  }
  if (fadeToBlack) {
    ScreenFade::FadeIn(dipToBlackTime);
    co_await engine::Seconds(dipToBlackTime);
  }
  // Comes after the fade-in wait, so that a tutorial does not begin while the player still sees
  // black.
  if (auto* tree = behaviorTree.Get()) {
    tree->SetEnabled(true);
    tree->StartBehaviour();
  }
}

void GameStateTutorialSystem::OnPauseState() {
  if (auto* m = manager.Get()) m->SetEnabled(false);
  if (auto* legacy = *MoveCueFactory::instance) legacy->PauseAll(true);
  isPaused = true;
}

void GameStateTutorialSystem::OnUnPauseState() {
  if (auto* m = manager.Get()) m->SetEnabled(true);
  if (auto* legacy = *MoveCueFactory::instance) legacy->PauseAll(false);
  // The pause handler does not touch the controllers, but other code can have switched them to the
  // laser meanwhile, so the gloves are asked for again.
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  isPaused = false;
}

void GameStateTutorialSystem::OnDisableGameState() {
  Teaching(false);
  if (auto* m = manager.Get()) m->SetEnabled(false);
  // Goes through all trees and not just behaviorTree, since SwitchToWorkout can have made more
  // than one active during the same stay.
  for (const auto& tree : behaviorTrees) {
    if (auto* t = tree.Get()) {
      t->StopBehaviour();
      t->gameObject.SetActive(false);
    }
  }
  // Cues still in flight would otherwise fly on into the lobby.
  if (auto* legacy = *MoveCueFactory::instance) {
    // Works on a copy, because finishing a cue may remove it from _activeMoveCues and upset a loop
    // over the list itself.
    auto flying = legacy->_activeMoveCues;
    for (auto& cue : flying) {
      if (auto* c = cue.Get()) legacy->OnCueFinished(*c);
    }
  }
  isPaused = false;
}

// The same string is the label and the key that Initialise compares with the trees' object names,
// so it cannot be reworded for display alone.
void TutorialButton::Set(const std::string& name) {
  tutorialName = name;
  if (auto* label = _workoutNameLabel.Get()) label->SetText(name);
}

void TutorialButton::OnClick() {
  // Has to be stored before SwitchState, because entering the state reads it.
  GameStateTutorialSystem::tutorialName = tutorialName;
  if (auto* environments = *EnvironmentManager::instance) {
    environments->SetEnvironment(EnvironmentManager::GymTutorialVevedu);
  }
  if (auto* machine = *GameStateManager::instance) {
    machine->SwitchState(GameStateTutorialSystem::kStateName);
  }
}

void TutorialButtonContainer::Start() {
  const auto* constants = *Constants::instance;
  // Missing constants count as the feature being off, and the whole container is hidden.
  if (!constants || !constants->tutorialSystem) {
    gameObject.SetActive(false);
    return;
  }
  Populate();
}

void TutorialButtonContainer::Populate() {
  auto* machine = *GameStateManager::instance;
  if (!machine) return;
  auto* holder =
      ::Tools::Objects::FindChild(machine->gameObject, GameStateTutorialSystem::kStateName, true);
  auto* state = holder ? holder->GetComponent<GameStateTutorialSystem>() : nullptr;
  if (!state) return;
  // The trees of the state are the only source of the list, so adding a tree there adds its
  // button; empty slots are skipped.
  for (const auto& tree : state->behaviorTrees) {
    if (tree) AddTutorialButton(tree->gameObject.name);
  }
}

void TutorialButtonContainer::AddTutorialButton(const std::string& name) {
  auto* proto = tutorialButtonProto.Get();
  if (!proto) return;
  auto& button = engine::World::Current().Instantiate(*proto, &transform);
  button.transform.SetLocalPosition(glm::vec3(0));
  button.name = name;
  // The prototype may be kept inactive, so the copy is switched on explicitly.
  button.SetActive(true);
  if (auto* tutorial = button.GetComponent<TutorialButton>()) {
    tutorial->Set(name);
    if (auto* press = button.GetComponent<engine::Button>()) {
      // Bound to the copy's own TutorialButton, so each button starts the tutorial it is labelled
      // with.
      press->onClick.Add(*tutorial, &TutorialButton::OnClick);
    }
  }
}

}  // namespace Zentri

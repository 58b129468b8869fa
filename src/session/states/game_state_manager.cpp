/*
 * Keeps the registry of game states and moves between them. SwitchState checks the name, hides the
 * other states and tells the current one it is left; the Transition routine then swaps the
 * environment if needed and enters the new state. Transition can wait over several frames, so a
 * switch counter tells an older one that it has been overtaken. Pause changes and the exit to the
 * main menu are passed on to the active state.
 */
#include "session/states/game_state_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "services/logs/player_log.h"
#include "session/states/environment_switch.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri {

void GameStateManager::Awake() {
  if (*instance && *instance != this) {
    platform::Log::Error("Trying to creete a second instance of GameStateManager");
    // Start checks this flag, so a duplicate neither registers states nor starts a switch of its
    // own.
    duplicate_ = true;
    engine::Destroy(gameObject);
    return;
  }
  instance = this;
}

void GameStateManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the first machine.
  if (*instance == this) instance = nullptr;
}

void GameStateManager::Start() {
  if (duplicate_) return;
  // Only states whose objects are active now are registered: an inactive one is not a state.
  for (auto* state : gameObject.GetComponentsInChildren<GameState>()) {
    auto& name = state->gameObject.name;
    // emplace leaves an existing entry alone, so the first state of a name keeps it.
    if (!_gameStateDictionary.emplace(name, engine::Ref<GameState>(state)).second) {
      platform::Log::Error("Two game states are named {}; the second is ignored", name);
    }
  }
  Vorta::GlobalPauseController::onChangePause->Add(*this, &GameStateManager::OnChangePause);
  // Must follow the registration, since the start state is looked up by name like any other.
  SwitchState(_startGameState);
}

GameState* GameStateManager::StateNamed(const std::string& name) const {
  auto it = _gameStateDictionary.find(name);
  return it == _gameStateDictionary.end() ? nullptr : it->second.Get();
}

void GameStateManager::SwitchState(const std::string& stateName) {
  auto* next = StateNamed(stateName);
  // Checked before anything is changed, so an unknown name leaves the current state untouched.
  if (!next) {
    platform::Log::Error("There is no game state named \"{}\"; staying in {}", stateName,
                         activeState() ? activeState()->gameObject.name : "no state");
    return;
  }
  // Chosen before the transition starts, because the workout switch in there loads whatever is
  // selected.
  if (auto* environments = *EnvironmentSwitch::current) {
    if (stateName == "GameStateTutorial") {
      environments->SelectWorkoutEnvironment(EnvironmentSwitch::GymTutorialVevedu);
    } else if (stateName == "GameStateTutorial_original") {
      environments->SelectWorkoutEnvironment(EnvironmentSwitch::PSVRGymTutorial);
    }
  }
  for (const auto& [name, state] : _gameStateDictionary) {
    if (name != stateName && state) state->gameObject.SetActive(false);
  }
  if (auto* current = activeState()) {
    // Asking for the active state again neither leaves nor enters it.
    if (current->gameObject.name == stateName) return;
    current->OnDisableGameState();
  }
  ++switches_;
  StartRoutine(Transition(activeState_, engine::Ref<GameState>(next)));
}

void GameStateManager::LeaveForQuit() {
  if (auto* current = activeState()) current->OnDisableGameState();
}

engine::Routine GameStateManager::Transition(engine::Ref<GameState> oldState,
                                             engine::Ref<GameState> newState) {
  if (oldState.Get() == newState.Get()) co_return;
  const bool hadOldState = static_cast<bool>(oldState);
  const bool fade = hadOldState;
  // The first state always sets up its surroundings, without a fade. After that only a change of
  // `_usesLobby` does: from a lobby state to a workout state swaps, from one lobby state to
  // another goes straight to activation. The order of the tests keeps empty references from being
  // read.
  const bool changeEnvironment =
      !hadOldState || !newState || oldState->_usesLobby != newState->_usesLobby;
  const bool toLobby = newState && newState->_usesLobby;
  // A switch made while this one waits for the environment takes over: the state named here is
  // already hidden and told it is left, so it must not be entered late.
  const int switchNumber = switches_;
  // If this routine starts as switch 4 and another switch raises the counter to 5, the check is
  // true after the next wait and this one gives up.
  const auto superseded = [this, switchNumber] { return switches_ != switchNumber; };

  if (changeEnvironment) {
    // A swap still running ignores a second one: the new state waits its turn, or it would be
    // entered in the surroundings the swap before it chose.
    co_await engine::Until([] {
      auto* environments = *EnvironmentSwitch::current;
      return environments && environments->IsReady();
    });
    if (superseded()) co_return;
    auto* environments = *EnvironmentSwitch::current;
    // Set before the swap starts, as it governs the fade of the switch that follows.
    environments->SetDipCameraToBlack(fade);
    if (toLobby) {
      environments->SwitchToLobby();
    } else {
      environments->SwitchToWorkoutEnvironment();
    }
    co_await engine::NextFrame();
    if (superseded()) co_return;
  }

  auto* state = newState.Get();
  if (!state) co_return;
  // Set before the object is activated, so code that runs on activation already finds the new
  // state as the active one.
  activeState_ = newState;
  state->gameObject.SetActive(true);
  if (changeEnvironment) co_await engine::NextFrame();
  // Checked again after the wait, in which the state may have gone or another switch may have
  // begun.
  if (!newState || superseded()) co_return;

  const std::string& name = state->gameObject.name;
  if (auto* log = *PlayerLog::instance) log->Log("Entering state " + name);
  state->OnEnableGameState();

  if (auto* rig = Vorta::CameraRigLink::Rig()) {
    // Placed after OnEnableGameState, so a listed position wins over one set there. A state in
    // both lists ends at the in-game position, and one in neither leaves the rig where it is.
    if (Lists(lobbyStates, *state)) {
      rig->SetPositionAndRotation(lobbyPos, engine::Euler(lobbyRot));
    }
    if (Lists(inGameStates, *state)) {
      rig->SetPositionAndRotation(inGamePos, engine::Euler(inGameRot));
    }
  }
}

// Compares identity, not names; an empty entry never matches.
bool GameStateManager::Lists(const std::vector<engine::Ref<GameState>>& states,
                             const GameState& state) {
  for (const auto& listed : states) {
    if (listed.Get() == &state) return true;
  }
  return false;
}

void GameStateManager::OnChangePause(bool isPaused) {
  auto* state = activeState();
  // Before the first state is entered there is nobody to tell, and the change is dropped.
  if (!state) return;
  if (isPaused) {
    state->OnPauseState();
  } else {
    state->OnUnPauseState();
  }
}

void GameStateManager::OnExitToMainMenu() {
  if (auto* state = activeState()) state->OnExitToMainMenu();
}

}  // namespace Zentri

// The game-state machine: the game is always in exactly one state, a GameState on a child object
// below this one, addressed by that object's name. A switch hides every other state, lets the
// old one clean up, swaps the environment when the new state runs in the other kind (lobby or
// workout), shows the new state, and places the camera rig at the lobby or in-game pose.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateManager : public engine::Component {
 public:
  static inline engine::Static<GameStateManager*> instance;

  /// Entered at start.
  std::string _startGameState = "GameStateMenu";
  /// Entered once the player has chosen an environment; the environment selector posts it.
  std::string _nextGameState;
  glm::vec3 lobbyPos{0};
  glm::vec3 lobbyRot{0};
  std::vector<engine::Ref<GameState>> lobbyStates;
  glm::vec3 inGamePos{0};
  glm::vec3 inGameRot{0};
  std::vector<engine::Ref<GameState>> inGameStates;

  /// None before the first transition; the old state until a transition has shown the new one.
  GameState* activeState() const { return activeState_.Get(); }
  /// The state registered under that name, or null.
  GameState* StateNamed(const std::string& name) const;

  /// A name that no registered state bears is logged as an error and changes nothing.
  void SwitchState(const std::string& stateName);
  void OnChangePause(bool isPaused);
  void OnExitToMainMenu();
  /// The program is ending: the active state is left as a switch leaves it, so that what it
  /// holds (an unfinished session's result) is stored before the account is saved the last time.
  void LeaveForQuit();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Transition(engine::Ref<GameState> oldState, engine::Ref<GameState> newState);
  static bool Lists(const std::vector<engine::Ref<GameState>>& states, const GameState& state);

  std::map<std::string, engine::Ref<GameState>, std::less<>> _gameStateDictionary;
  engine::Ref<GameState> activeState_;
  /// Counts the switches; a transition that waits gives way to any switch made meanwhile.
  int switches_ = 0;
  bool duplicate_ = false;
};

}  // namespace Zentri

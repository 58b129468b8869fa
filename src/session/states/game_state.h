// The base of every game state: the main menu, the prepare, session and results states of each
// mode, the tutorial and the tool states. A state sits on its own child object below the
// GameStateManager and is addressed by that object's name; the machine activates its object,
// then calls OnEnableGameState, and calls OnDisableGameState once its object is inactive again.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "music/moves/move_action.h"

namespace Zentri {

class GameStateManager;

class GameState : public engine::Component {
 public:
  /// Runs in the lobby (the locker room); false means a workout environment.
  bool _usesLobby = true;
  /// The song being played, for the settings view; set by the session states.
  std::string currentSongDescription;
  /// Set by the session states while paused.
  bool isPaused = false;

  virtual void OnEnableGameState() {}
  virtual void OnDisableGameState() {}
  virtual void OnExitToMainMenu() {}
  virtual void OnPauseState() {}
  virtual void OnUnPauseState() {}
  /// The session cannot go on (its audio is missing).
  virtual void EmergencyExit() {}

  /// The machine, found in the loaded scenes on first use; null when there is none.
  GameStateManager* gameStateManager();
  /// Switches to this state; what event-hub links call.
  void SwitchOn();

  /// Clears what a session leaves behind: the running statistics and every counter and text,
  /// so that the next session, and the menus, start from nothing.
  void ResetGlobalScore();
  /// Count a cue in the running statistics of the current workout.
  static void MoveCueSpawned(const MusicActions::MoveAction& move);
  static void MoveCueHit(const MusicActions::MoveAction& move);

 private:
  engine::Ref<GameStateManager> _gameStateManager;
};

}  // namespace Zentri

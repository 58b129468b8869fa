// Shown when a class has ended: the play area is put away, the hands hold the laser pointers
// for the results panels, and leaving clears the session's figures for the next one.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateExerciseResults : public GameState {
 public:
  /// The in-game play area, hidden while the results show; may be empty.
  engine::Ref<engine::GameObject> _gameArea;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
};

}  // namespace Zentri

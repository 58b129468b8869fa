// Shown when a class has ended: the play area is put away, the results panel comes up, the
// hands hold the laser pointers for it, and leaving clears the session's figures for the next.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateExerciseResults : public GameState {
 public:
  /// The in-game play area, hidden while the results show; may be empty.
  engine::Ref<engine::GameObject> _gameArea;
  /// The results panel, shown while the state is active; may be empty.
  engine::Ref<engine::GameObject> _resultsView;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
};

}  // namespace Zentri

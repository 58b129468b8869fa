// The way into a class: while the workout environment loads it records the player's height and
// puts the gloves on; once the environment is ready it shows "get ready", "loading up" and
// "let's go" for a second each, waits out a pause, and enters the class.
#pragma once

#include "engine/core/routine.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateExercisePrepare : public GameState {
 public:
  static constexpr const char* kGetReadyTexts[] = {"LOADING_GETREADY", "LOADING_LOADINGUP",
                                                   "LOADING_LETSGO"};

  void OnEnableGameState() override;

 private:
  engine::Routine Prepare();
};

}  // namespace Zentri

// The way into training on the player's own music: while the workout environment loads it
// records the player's height and puts the gloves on; once the room is ready it shows the three
// get-ready texts, waits out a pause, and enters the training.
#pragma once

#include "engine/core/routine.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateTrainingPrepare : public GameState {
 public:
  void OnEnableGameState() override;

 private:
  engine::Routine Prepare();
};

}  // namespace Zentri

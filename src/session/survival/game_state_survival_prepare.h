// The way into survival: while the workout environment loads it records the player's height and
// puts the gloves on; once the environment is ready it shows the three get-ready texts for a
// second each and enters survival, paused or not. Survival resets the counters itself.
#pragma once

#include "engine/core/routine.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateSurvivalPrepare : public GameState {
 public:
  void OnEnableGameState() override;

 private:
  engine::Routine Prepare();
};

}  // namespace Zentri

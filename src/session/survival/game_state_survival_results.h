// Shown when a survival run has ended, as a class's results are: the play area is put away, the
// survival results come up with the laser pointers, and leaving clears the run's figures.
#pragma once

#include "session/exercise/game_state_exercise_results.h"

namespace Zentri {

class GameStateSurvivalResults : public GameStateExerciseResults {};

}  // namespace Zentri

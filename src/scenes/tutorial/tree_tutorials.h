// The tutorials the instructor leads, as trees of the tutorial system's tasks, with the state
// that runs them and the name-based cue factory they spawn through.
#pragma once

#include "engine/core/game_object.h"
#include "session/tutorial/game_state_tutorial_system.h"

namespace Zentri::Tutorial {

/// The name-based cue factory, its collection and its spawn markers, below `parent`.
engine::GameObject& BuildLegacyCueFactory(engine::Transform* parent);
/// The state with its trees ("Tutorial1": punches, chained to "Tutorial2": defence) below the
/// game-state machine.
GameStateTutorialSystem& BuildTutorialSystem(engine::GameObject& machine);

}  // namespace Zentri::Tutorial

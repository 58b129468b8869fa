// The scripted tutorial's state with its lesson: the welcome, the moves in the order they are
// taught, what each is called and how its cues come in.
#pragma once

#include "engine/core/game_object.h"
#include "session/tutorial/game_state_tutorial.h"

namespace Zentri::Tutorial {

/// The library track the lesson plays under: steady and unhurried.
inline constexpr const char* kLessonMusic = "279806870c3d893637f795663998a119";

/// Fills the state with the lesson.
void WriteLesson(GameStateTutorial& tutorial);
/// The state on its own object below the game-state machine.
GameStateTutorial& BuildScriptedTutorial(engine::GameObject& machine);

}  // namespace Zentri::Tutorial

// What every class button of the menus does: make the class the current workout and name the
// class's prepare state as the one the environment panel starts.
#pragma once

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Kordo::UI {

inline constexpr const char* kClassPrepareState = "GameStateExercisePrepare";

void SelectClass(const WorkoutDefinition::WorkoutPlaylist& workout);

}  // namespace Zentri::Kordo::UI

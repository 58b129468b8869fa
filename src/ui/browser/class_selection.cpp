/*
 * Passes the class on through two singletons, and skips either one that is missing without telling
 * the caller.
 */
#include "ui/browser/class_selection.h"

#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"

namespace Zentri::Kordo::UI {

void SelectClass(const WorkoutDefinition::WorkoutPlaylist& workout) {
  if (auto* machine = *GameStateManager::instance) machine->_nextGameState = kClassPrepareState;
  if (auto* current = *CurrentWorkout::instance) current->SetWorkout(workout);
}

}  // namespace Zentri::Kordo::UI

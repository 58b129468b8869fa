#include "session/exercise/end_workout_button.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "session/exercise/class_analytics.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

void EndWorkoutButton::EndWorkout() {
  auto* current = *CurrentWorkout::instance;
  if (current && !current->_stateStats.isCompleted) {
    PostSessionQuit(*GlobalStateTracking::excerciseMode, current->_stateStats, CurrentClassRoom());
  }
  if (current) current->ClearWorkout();
  EventHub::InvokeString("GameStateMenu");
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

}  // namespace Zentri

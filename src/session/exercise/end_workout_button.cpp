#include "session/exercise/end_workout_button.h"

#include "core/events/event_hub.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

void EndWorkoutButton::EndWorkout() {
  if (auto* current = *CurrentWorkout::instance) current->ClearWorkout();
  EventHub::InvokeString("GameStateMenu");
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

}  // namespace Zentri

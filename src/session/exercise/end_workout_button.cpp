#include "session/exercise/end_workout_button.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

void EndWorkoutButton::EndWorkout() {
  auto* current = *CurrentWorkout::instance;
  if (current && !current->_stateStats.isCompleted) {
    const auto& stats = current->_stateStats;
    switch (*GlobalStateTracking::excerciseMode) {
      case GlobalStateTracking::ExcerciseMode::Workout: {
        Analytics::AnalyticsEventClassQuit quit;
        quit.classId = stats._workoutId;
        quit.timeElapsed = stats._workoutDuration;
        Analytics::AnalyticsManager::PostEvent("class_quit", std::move(quit));
        break;
      }
      case GlobalStateTracking::ExcerciseMode::Training: {
        Analytics::AnalyticsEventPlaylistQuit quit;
        quit.playlistId = stats._workoutId;
        quit.timeElapsed = stats._workoutDuration;
        Analytics::AnalyticsManager::PostEvent("playlist_quit", std::move(quit));
        break;
      }
      default:
        break;
    }
  }
  if (current) current->ClearWorkout();
  EventHub::InvokeString("GameStateMenu");
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

}  // namespace Zentri

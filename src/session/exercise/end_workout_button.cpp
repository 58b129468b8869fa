#include "session/exercise/end_workout_button.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

namespace {

/// The one quit event of a session left before its end: a match, or the mode's own.
void PostQuit(const CurrentWorkout::StateStats& stats, bool inRoom) {
  if (inRoom) {
    Analytics::AnalyticsEventMultiplayerMatchQuit quit;
    quit.classId = stats._workoutId;
    Analytics::AnalyticsManager::PostEvent("multiplayer_match_quit", std::move(quit));
    return;
  }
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
    case GlobalStateTracking::ExcerciseMode::Survival: {
      Analytics::AnalyticsEventSurvivalQuit quit;
      quit.timeElapsed = stats._workoutDuration;
      Analytics::AnalyticsManager::PostEvent("survival_QUIT", std::move(quit));
      break;
    }
    default:
      break;
  }
}

}  // namespace

void EndWorkoutButton::EndWorkout() {
  // Leaving the room takes effect later; the quit is still the match's.
  auto* room = *MultiplayerNetworkManager::instance;
  const bool inRoom = room && room->IsInRoom();
  if (inRoom) room->LeaveRoom();
  auto* current = *CurrentWorkout::instance;
  if (current && !current->_stateStats.isCompleted) PostQuit(current->_stateStats, inRoom);
  if (current) current->ClearWorkout();
  EventHub::InvokeString("GameStateMenu");
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

}  // namespace Zentri

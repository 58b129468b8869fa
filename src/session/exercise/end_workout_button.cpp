/*
 * Ends the running session from a menu button: it leaves the room, reports the quit, clears the
 * workout, asks for the menu state and lifts the player's pause.
 */
#include "session/exercise/end_workout_button.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "session/exercise/class_analytics.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

void EndWorkoutButton::EndWorkout() {
  // The quit is still the match's: the room is read before it is left.
  const auto room = CurrentClassRoom();
  if (auto* network = *MultiplayerNetworkManager::instance; network && network->IsInRoom()) {
    network->LeaveRoom();
  }
  auto* current = *CurrentWorkout::instance;
  // A completed class has reported its end already, so no quit follows. The statistics are read
  // here because ClearWorkout comes next.
  if (current && !current->_stateStats.isCompleted) {
    PostSessionQuit(*GlobalStateTracking::excerciseMode, current->_stateStats, room);
  }
  if (current) current->ClearWorkout();
  EventHub::InvokeString("GameStateMenu");
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

}  // namespace Zentri

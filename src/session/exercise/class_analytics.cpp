/*
 * Turns the start, end and quit of a session into analytics events. CurrentClassRoom takes a
 * snapshot of the multiplayer room, and the caller hands it to one of the Post functions, where
 * its presence alone decides between the room's event and the solo one. Because the snapshot is
 * passed in, a caller can take it, leave the room and still report the match.
 */
#include "session/exercise/class_analytics.h"

#include "online/rooms/multiplayer_network_manager.h"
#include "online/rooms/room_properties.h"
#include "services/analytics/analytics_manager.h"

namespace Zentri {

using Analytics::AnalyticsManager;

std::optional<ClassRoom> CurrentClassRoom() {
  auto* manager = *MultiplayerNetworkManager::instance;
  const auto* room = manager ? manager->GetCurrentRoom() : nullptr;
  if (!room) return std::nullopt;
  // Plain values are copied out of the room, so the result does not depend on the room object
  // afterwards.
  return ClassRoom{static_cast<int>(room->players.size()), manager->IsMasterClient(),
                   Multiplayer::ScorePosition(room->players, room->self)};
}

void PostClassStart(const Analytics::AnalyticsEventClassStart& start,
                    const std::optional<ClassRoom>& room) {
  if (!room) {
    AnalyticsManager::PostEvent("class_start", start);
    return;
  }
  // Built field by field, since the match event is a type of its own: class, environment and
  // trainer come from the solo event, player count and host flag from the room.
  Analytics::AnalyticsEventMultiplayerMatchStart match;
  match.classId = start.classId;
  match.numPlayers = room->numPlayers;
  match.environment = start.environment;
  match.trainer = start.trainer;
  match.isHost = room->isHost;
  AnalyticsManager::PostEvent("multiplayer_match_start", std::move(match));
}

void PostClassEnd(const Analytics::AnalyticsEventClassEnd& end,
                  const std::optional<ClassRoom>& room) {
  if (!room) {
    AnalyticsManager::PostEvent("class_end", end);
    return;
  }
  Analytics::AnalyticsEventMultiplayerMatchEnd match;
  // Assigns only the shared HitPercentages base, which carries over all the hit rates at once; the
  // fields outside that base are copied one by one below.
  static_cast<Analytics::HitPercentages&>(match) = end;
  match.classId = end.classId;
  match.numPlayers = room->numPlayers;
  match.position = room->position;
  match.timeElapsed = end.timeElapsed;
  match.calories = end.calories;
  match.score = end.score;
  match.highestStreak = end.highestStreak;
  AnalyticsManager::PostEvent("multiplayer_match_end", std::move(match));
}

void PostSessionQuit(GlobalStateTracking::ExcerciseMode mode,
                     const CurrentWorkout::StateStats& stats,
                     const std::optional<ClassRoom>& room) {
  using Mode = GlobalStateTracking::ExcerciseMode;
  // The room goes before the mode: a quit in a room is reported as the match's whatever the mode,
  // and without a time.
  if (room) {
    Analytics::AnalyticsEventMultiplayerMatchQuit quit;
    quit.classId = stats._workoutId;
    AnalyticsManager::PostEvent("multiplayer_match_quit", std::move(quit));
    return;
  }
  switch (mode) {
    case Mode::Workout: {
      Analytics::AnalyticsEventClassQuit quit;
      quit.classId = stats._workoutId;
      quit.timeElapsed = stats._workoutDuration;
      AnalyticsManager::PostEvent("class_quit", std::move(quit));
      break;
    }
    case Mode::Training: {
      Analytics::AnalyticsEventPlaylistQuit quit;
      quit.playlistId = stats._workoutId;
      quit.timeElapsed = stats._workoutDuration;
      AnalyticsManager::PostEvent("playlist_quit", std::move(quit));
      break;
    }
    case Mode::Survival: {
      // Sent with this spelling: the analytics service keys on it.
      Analytics::AnalyticsEventSurvivalQuit quit;
      quit.timeElapsed = stats._workoutDuration;
      AnalyticsManager::PostEvent("survival_QUIT", std::move(quit));
      break;
    }
    // These modes send nothing. There is no default case, so a mode added to the enum stays silent
    // until it gets a case here.
    case Mode::None:
    case Mode::MusicEditor:
      break;
  }
}

}  // namespace Zentri

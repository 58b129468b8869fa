// What analytics hears of a session as it starts, ends or is left: a class boxed in a
// multiplayer room reports the room's own events in place of those of a class played alone.
#pragma once

#include <optional>

#include "core/constants/constants.h"
#include "services/analytics/analytics_events.h"
#include "session/stats/current_workout.h"

namespace Zentri {

/// The room a class is boxed in, as its events report it.
struct ClassRoom {
  int numPlayers = 0;
  bool isHost = false;
  /// The player's place by score, 0 for the leader.
  int position = -1;
};

/// The room the player is in now; none outside a room.
std::optional<ClassRoom> CurrentClassRoom();

/// "class_start" alone, "multiplayer_match_start" in a room.
void PostClassStart(const Analytics::AnalyticsEventClassStart& start,
                    const std::optional<ClassRoom>& room);
/// "class_end" alone, "multiplayer_match_end" in a room, with the player's place.
void PostClassEnd(const Analytics::AnalyticsEventClassEnd& end,
                  const std::optional<ClassRoom>& room);
/// A session left unfinished: the room's quit in a room, otherwise the quit of its mode.
void PostSessionQuit(GlobalStateTracking::ExcerciseMode mode,
                     const CurrentWorkout::StateStats& stats, const std::optional<ClassRoom>& room);

}  // namespace Zentri

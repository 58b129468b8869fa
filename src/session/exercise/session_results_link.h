// What a session hands to the player's profile when it ends, finished or not: one summary per
// session that began. The profiles floor sits below this one, so the app connects `save` to the
// account; until then a summary is only logged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/statics.h"
#include "session/stats/move_stats.h"

namespace Zentri {

struct SessionSummary {
  std::string workoutId;
  std::string workoutName;
  bool isCompleted = false;
  float duration = 0;
  int score = 0;
  float calories = 0;
  int highestStreak = 0;
  float fastestPunch = 0;
  float slowestPunch = 0;
  float punchTotal = 0;
  std::int32_t punchSamples = 0;
  engine::Clock::WallTime startTime;
  std::vector<EntryMoveIdStats> moveStats;
};

class SessionResultsLink {
 public:
  /// Stores the summary in the current profile.
  static inline engine::Static<std::function<void(const SessionSummary&)>> save;

  static void Save(const SessionSummary& summary);
};

}  // namespace Zentri

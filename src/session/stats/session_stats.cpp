/*
 * Converts wall-clock times to and from counts of 100-nanosecond ticks since 1601, and fills and
 * merges session totals. Merging adds most figures but keeps the larger streak.
 */
#include "session/stats/session_stats.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace Zentri {
namespace {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr std::int64_t kEpochDifference = 11644473600LL;
constexpr std::int64_t kTicksPerSecond = 10'000'000LL;

}  // namespace

std::int64_t ToFileTimeUtc(engine::Clock::WallTime time) {
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          time.time_since_epoch());
  // One second after the start of 1970 gives 116444736010000000; anything finer than a tick is
  // dropped by the cast above.
  return ticks.count() + kEpochDifference * kTicksPerSecond;
}

engine::Clock::WallTime FromFileTimeUtc(std::int64_t fileTime) {
  const std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>> ticks(
      fileTime - kEpochDifference * kTicksPerSecond);
  return engine::Clock::WallTime(
      std::chrono::duration_cast<engine::Clock::WallTime::duration>(ticks));
}

// Leaves the highest streak and the move counts alone, as they are gathered while the session
// runs.
void SessionStats::Set(int calories, int score, float duration,
                       engine::Clock::WallTime timeStarted) {
  CaloriesBurnt = calories;
  Score = score;
  Duration = duration;
  TimeStarted(timeStarted);
}

void SessionStats::AddSession(const SessionStats& other) {
  CaloriesBurnt += other.CaloriesBurnt;
  Score += other.Score;
  Duration += other.Duration;
  // Streaks of separate sessions do not join up: 12 and 20 give 20.
  HighestStreak = std::max(HighestStreak, other.HighestStreak);
  for (const auto& entry : other._moveStats._entries) {
    if (auto* mine = _moveStats.GetValue(entry.key)) {
      mine->_numGenerated += entry.value._numGenerated;
      mine->_numHit += entry.value._numHit;
    } else {
      // Add does not look for an existing key, so it is used only after the lookup has found none.
      _moveStats.Add(entry.key, entry.value);
    }
  }
}

void SessionStats::UpdateHitStreak(int streak) {
  HighestStreak = std::max(HighestStreak, streak);
}

std::string SessionStats::ToString() const {
  return fmt::format("Calories Burnt:{} Score:{} Seconds Spend:{}\n", CaloriesBurnt, Score,
                     Duration);
}

}  // namespace Zentri

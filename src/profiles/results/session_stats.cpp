/*
 * Holds one session's figures and merges other sessions into them to form totals. The start is
 * stored as a file time and converted on each access, so the stored field stays a plain integer.
 */
#include "profiles/results/session_stats.h"

#include <algorithm>

#include <fmt/format.h>

#include "profiles/results/file_time.h"

namespace Zentri::Profiles {

engine::Clock::WallTime SessionStats::TimeStarted() const {
  return FromFileTime(_timeStartedFileUtc);
}

void SessionStats::SetTimeStarted(engine::Clock::WallTime time) {
  _timeStartedFileUtc = ToFileTime(time);
}

// Leaves the highest streak and the move counts as they were.
void SessionStats::Set(int calories, int score, float duration,
                       engine::Clock::WallTime timeStarted) {
  CaloriesBurnt = calories;
  Score = score;
  Duration = duration;
  SetTimeStarted(timeStarted);
}

// Scores of 300 and 200 become 500, while streaks of 12 and 9 stay 12. The start time of this
// session is kept, whichever began first.
void SessionStats::AddSession(const SessionStats& other) {
  CaloriesBurnt += other.CaloriesBurnt;
  Score += other.Score;
  Duration += other.Duration;
  HighestStreak = std::max(HighestStreak, other.HighestStreak);
  for (const auto& entry : other._moveStats._entries) {
    if (auto* mine = _moveStats.GetValue(entry.key)) {
      mine->_numGenerated += entry.value._numGenerated;
      mine->_numHit += entry.value._numHit;
    } else {
      // Copies the other session's counts as the starting value for a kind not seen here yet.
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

}  // namespace Zentri::Profiles

// One session as the statistics history keeps it: whole kilocalories, points, seconds, the
// longest streak, when it started and its per-move counts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/records/record.h"
#include "session/stats/move_stats.h"

namespace Zentri {

/// 100-nanosecond intervals since 1 January 1601, UTC.
std::int64_t ToFileTimeUtc(engine::Clock::WallTime time);
engine::Clock::WallTime FromFileTimeUtc(std::int64_t fileTime);

struct SessionStats {
  std::int32_t CaloriesBurnt = 0;
  std::int32_t Score = 0;
  float Duration = 0;
  std::int32_t HighestStreak = 0;
  std::int64_t _timeStartedFileUtc = 0;
  MoveStatsDictionary _moveStats;

  engine::Clock::WallTime TimeStarted() const { return FromFileTimeUtc(_timeStartedFileUtc); }
  void TimeStarted(engine::Clock::WallTime time) { _timeStartedFileUtc = ToFileTimeUtc(time); }
  void Set(int calories, int score, float duration, engine::Clock::WallTime timeStarted);
  /// Adds `other` into this one: sums, the longer streak, and each move's counts. The counts are
  /// copied: later counting into one session never changes the other.
  void AddSession(const SessionStats& other);
  void UpdateHitStreak(int streak);
  void MoveCueSpawned(const MusicActions::MoveAction& move) { _moveStats.MoveCueSpawned(move); }
  void MoveCueHit(const MusicActions::MoveAction& move) { _moveStats.MoveCueHit(move); }
  std::string ToString() const;

  KORDO_FIELDS(CaloriesBurnt, Score, Duration, HighestStreak, _timeStartedFileUtc, _moveStats)
};

}  // namespace Zentri

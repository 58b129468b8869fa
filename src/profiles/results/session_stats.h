// One session as the statistics history keeps it: calories, score, time, streak, start and the
// per-move counts. Sessions of one workout add up into its totals.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/records/record.h"
#include "profiles/results/move_stats.h"

namespace Zentri::Profiles {

struct SessionStats {
  std::int32_t CaloriesBurnt = 0;  // whole kilocalories
  std::int32_t Score = 0;
  float Duration = 0;  // seconds
  std::int32_t HighestStreak = 0;
  std::int64_t _timeStartedFileUtc = 0;
  MoveStatsDictionary _moveStats;

  engine::Clock::WallTime TimeStarted() const;
  void SetTimeStarted(engine::Clock::WallTime time);
  void Set(int calories, int score, float duration, engine::Clock::WallTime timeStarted);
  /// Sums calories, score and duration, keeps the higher streak, and adds the move counts kind
  /// by kind (a kind this session lacks is appended).
  void AddSession(const SessionStats& other);
  /// Raises the highest streak to `streak` when that is larger.
  void UpdateHitStreak(int streak);
  void MoveCueSpawned(const MusicActions::MoveAction& move) { _moveStats.MoveCueSpawned(move); }
  void MoveCueHit(const MusicActions::MoveAction& move) { _moveStats.MoveCueHit(move); }
  std::string ToString() const;

  bool operator==(const SessionStats&) const = default;
  KORDO_FIELDS(CaloriesBurnt, Score, Duration, HighestStreak, _timeStartedFileUtc, _moveStats)
};

}  // namespace Zentri::Profiles

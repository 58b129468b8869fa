// One achievement as a profile keeps it: what it asks of a workout (hit rate, streak, different
// workouts, length, mode), what it counts over a window of days (minutes, calories), and whether
// the profile has reached it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/constants.h"
#include "engine/core/clock.h"
#include "engine/records/record.h"

namespace Zentri::Profiles {
struct WorkoutResults;
}

namespace Zentri::Kordo {

struct Achievement {
  using Mode = GlobalStateTracking::ExcerciseMode;

  std::string achievmentName = "Undefined";
  std::int32_t achievementID = -1;
  /// Awarded elsewhere; never reached through workouts.
  bool remoteAward = false;
  bool achieved = false;
  /// The counting window in days; 0: the counters never restart.
  std::int32_t durationInDays = 0;
  /// The window's end as stored: its local wall-clock reading in file-time ticks.
  std::int64_t endTimeUtc = 0;
  float targetMinutes = 0;
  float cumulativeMinutes = 0;
  /// The hit rate one workout needs, as a fraction.
  float cuePercentage = -1;
  std::int32_t streakCount = -1;
  std::int32_t levelsRequiredCount = -1;
  std::optional<std::vector<std::string>> levelsAchieved;
  /// Seconds one workout must last.
  float minLevelLength = -1;
  float caloriesTarget = -1;
  float caloriesCount = 0;
  Mode excersiseMode = Mode::None;
  bool tutorialAchievement = false;

  /// The window's end, a local date-time (not stored: endTimeUtc is).
  engine::Clock::WallTime endTime{};

  /// Whether this workout reaches the achievement; counts the workout into the record.
  bool UpdateAchievement(const Profiles::WorkoutResults& workoutResults);
  bool IsLevelAlreadyAchieved(const std::string& workoutID) const;
  bool CheckAchievementExpiration(engine::Clock::WallTime currentTime) const;
  /// A new window from today's local midnight, with its counters at zero.
  void ResetAchievement();

  /// Between the in-memory end and its stored form, for windowed records only.
  void EndTimeFromStored();
  void EndTimeToStored();

  KORDO_FIELDS(achievmentName, achievementID, remoteAward, achieved, durationInDays, endTimeUtc,
               targetMinutes, cumulativeMinutes, cuePercentage, streakCount, levelsRequiredCount,
               levelsAchieved, minLevelLength, caloriesTarget, caloriesCount, excersiseMode,
               tutorialAchievement)
};

/// The form a profile stores its achievements in.
struct AchievementWrapper {
  std::vector<Achievement> achievements;

  KORDO_FIELDS(achievements)
};

/// The exercise mode's name as results store it.
std::string ModeName(Achievement::Mode mode);

/// The local wall-clock reading of a time in file-time ticks, and back.
std::int64_t WallClockTicks(engine::Clock::WallTime time);
engine::Clock::WallTime FromWallClockTicks(std::int64_t ticks);

}  // namespace Zentri::Kordo

/*
 * Decides whether a workout reaches an achievement and keeps the counters that lead there.
 * UpdateAchievement first turns away workouts that do not qualify, then renews an expired window,
 * and otherwise adds to the counters and tests each target. It returns the outcome without
 * touching the achieved flag. Window ends are points in time in memory but wall-clock readings in
 * storage, so endTime must be converted after loading and before storing.
 */
#include "profiles/achievements/achievement.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/tools/system_time.h"
#include "profiles/results/file_time.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Kordo {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

engine::Clock::WallTime LocalMidnightIn(int days) {
  std::tm local = Tools::SystemTime::Local(Tools::SystemTime::Now());
  // mktime carries the overflow into the next month: 30 January plus 7 is day 37, which becomes 6
  // February.
  local.tm_mday += days;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // Lets mktime work out daylight saving for the target date, which may differ from today's.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

std::string ModeName(Achievement::Mode mode) {
  switch (mode) {
    case Achievement::Mode::None:
      return "None";
    case Achievement::Mode::Workout:
      return "Workout";
    case Achievement::Mode::Survival:
      return "Survival";
    case Achievement::Mode::Training:
      return "Training";
    case Achievement::Mode::MusicEditor:
      return "MusicEditor";
  }
  return "None";
}

std::int64_t WallClockTicks(engine::Clock::WallTime time) {
  std::tm local = Tools::SystemTime::Local(time);
  // timegm reads the local fields as if they were UTC, so 08:00 at UTC+2 is stored as 08:00, not
  // 06:00. Fractions of a second are lost.
  const auto seconds = static_cast<std::int64_t>(timegm(&local));
  return seconds * kTicksPerSecond + Profiles::kFileTimeUnixEpoch;
}

engine::Clock::WallTime FromWallClockTicks(std::int64_t ticks) {
  const auto seconds =
      static_cast<std::time_t>((ticks - Profiles::kFileTimeUnixEpoch) / kTicksPerSecond);
  std::tm wall{};
  gmtime_r(&seconds, &wall);
  wall.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&wall));
}

void Achievement::EndTimeFromStored() {
  if (durationInDays > 0) endTime = FromWallClockTicks(endTimeUtc);
}

void Achievement::EndTimeToStored() {
  if (durationInDays > 0) endTimeUtc = WallClockTicks(endTime);
}

bool Achievement::IsLevelAlreadyAchieved(const std::string& workoutID) const {
  return levelsAchieved && std::find(levelsAchieved->begin(), levelsAchieved->end(), workoutID) !=
                               levelsAchieved->end();
}

bool Achievement::CheckAchievementExpiration(engine::Clock::WallTime currentTime) const {
  return currentTime > endTime;
}

void Achievement::ResetAchievement() {
  // The window counts from midnight, not from now: a one-day window reset at 15:00 normally ends
  // nine hours later.
  endTime = LocalMidnightIn(durationInDays);
  cumulativeMinutes = 0;
  caloriesCount = 0;
  if (levelsRequiredCount > 0) levelsAchieved.emplace();
}

bool Achievement::UpdateAchievement(const Profiles::WorkoutResults& result) {
  if (remoteAward || tutorialAchievement || !result.completed) return false;
  if (excersiseMode != Mode::None && result.kordo.gameMode != ModeName(excersiseMode)) {
    return false;
  }
  if (minLevelLength > 0 && result.duration < minLevelLength) return false;
  if (levelsRequiredCount > 0 &&
      (result.kordo.gameMode == "Survival" || IsLevelAlreadyAchieved(result.workoutId))) {
    return false;
  }
  if (durationInDays > 0 && CheckAchievementExpiration(Tools::SystemTime::Now())) {
    // The window ended before this workout was stored: it counts for nothing.
    ResetAchievement();
    return false;
  }
  // A missed target clears this flag instead of returning, so that the remaining counters still
  // take the workout in.
  bool success = true;
  if (targetMinutes > 0) {
    cumulativeMinutes += result.duration / 60;
    if (cumulativeMinutes < targetMinutes) success = false;
  }
  if (caloriesTarget > 0) {
    caloriesCount += result.caloriesBurned;
    if (caloriesCount < caloriesTarget) success = false;
  }
  if (cuePercentage > 0) {
    // A workout without a single cue has no hit rate, and so reaches no hit rate.
    const float rate = result.KordoPercentageHit();
    if (std::isnan(rate) || rate < cuePercentage) success = false;
  }
  if (streakCount > 0 && result.kordo.highestStreak < streakCount) success = false;
  if (!success) return false;
  if (levelsRequiredCount > 0) {
    if (!levelsAchieved) levelsAchieved.emplace();
    levelsAchieved->push_back(result.workoutId);
    // With ten levels required, the first nine qualifying workouts are recorded but return false,
    // and the tenth returns true.
    return static_cast<std::int32_t>(levelsAchieved->size()) >= levelsRequiredCount;
  }
  return true;
}

}  // namespace Zentri::Kordo

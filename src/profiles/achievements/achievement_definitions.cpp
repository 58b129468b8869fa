/*
 * Builds the fixed list of achievements from small helpers that set only the fields their kind
 * needs. Limits and targets left at their defaults, zero or below, switch the matching test in
 * UpdateAchievement off. The ids run from 1 to 22 and also decide the platform name.
 */
#include "profiles/achievements/achievement_definitions.h"

#include <chrono>

#include <fmt/format.h>

#include "core/tools/system_time.h"

namespace Zentri::Kordo {

namespace {

using Mode = Achievement::Mode;

Achievement Named(int id, const char* name) {
  Achievement a;
  a.achievementID = id;
  a.achievmentName = name;
  return a;
}

Achievement HitRate(int id, const char* name, float rate, int levels = -1) {
  auto a = Named(id, name);
  a.cuePercentage = rate;
  // With a level count the rate must be met in that many different workouts; the default of -1
  // makes one workout enough.
  if (levels > 0) {
    a.levelsRequiredCount = levels;
    a.levelsAchieved.emplace();
  }
  return a;
}

Achievement Streak(int id, const char* name, int streak) {
  auto a = Named(id, name);
  a.streakCount = streak;
  return a;
}

/// A window that ended a day ago, so that a new list opens its windows at once.
Achievement Windowed(Achievement a, int days) {
  a.durationInDays = days;
  a.endTime = Tools::SystemTime::Now() - std::chrono::hours(24);
  return a;
}

Achievement Minutes(int id, const char* name, float minutes) {
  auto a = Named(id, name);
  a.targetMinutes = minutes;
  // Minutes add up within a seven-day window, so a target of 30 can come from three workouts of
  // 600 seconds.
  return Windowed(a, 7);
}

Achievement Calories(int id, const char* name, float calories, int days) {
  auto a = Named(id, name);
  a.caloriesTarget = calories;
  // Zero days leaves the total without a window, so calories add up across workouts however long
  // it takes.
  return days > 0 ? Windowed(a, days) : a;
}

Achievement Mix(int id, const char* name, float seconds) {
  auto a = Named(id, name);
  // Exactly this many seconds is enough, since only shorter workouts are turned away.
  a.minLevelLength = seconds;
  a.excersiseMode = Mode::Training;
  return a;
}

}  // namespace

std::optional<std::vector<Achievement>> XPAchievementsDefinitionOculus::GetAchievementsList()
    const {
  auto tutorial = Named(1, "Learning the ropes");
  tutorial.tutorialAchievement = true;
  return std::vector<Achievement>{
      tutorial,
      HitRate(2, "Class Pro", 0.9f, 10),
      HitRate(3, "Class Master", 0.9f, 20),
      HitRate(4, "Punch Perfect", 1),
      HitRate(5, "Punch Pro", 1, 5),
      HitRate(6, "Punch Master", 1, 10),
      Streak(7, "Streak Beginner", 10),
      Streak(8, "Streak Novice", 25),
      Streak(9, "Streak Amateur", 50),
      Streak(10, "Streak Pro", 100),
      Streak(11, "Streak Master", 500),
      Minutes(12, "Hitting It", 30),
      Minutes(13, "Smashing It", 60),
      Minutes(14, "Crushing It", 120),
      Calories(15, "Feeling The Heat", 300, 1),
      Calories(16, "Starting To Burn", 600, 1),
      Calories(17, "On Fire", 1000, 1),
      Calories(18, "Conquer The Slope", 2500, 0),
      Calories(19, "Conquer The Hill", 5000, 0),
      Calories(20, "Conquer The Mountain", 10000, 0),
      Mix(21, "My First Mix", 300),
      Mix(22, "Mix Master", 1800),
  };
}

std::string PlatformAchievementName(int achievementID) {
  // Id 7 gives ACHIEVEMENT_07, while 23 gives plain 23; an id added past 22 needs this range
  // widened to get the same form.
  if (achievementID >= 1 && achievementID <= 22) {
    return fmt::format("ACHIEVEMENT_{:02}", achievementID);
  }
  return std::to_string(achievementID);
}

}  // namespace Zentri::Kordo

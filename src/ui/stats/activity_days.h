// What the activity charts add up: a profile's stored results per local day, over the last days
// or over the days of this week.
#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Kordo::UI {

struct DaySums {
  engine::Clock::WallTime day;  // its local midnight
  double calories = 0;
  double seconds = 0;
  int workouts = 0;
  /// The weight stored with the day's last result, in kilograms; 0 without results.
  double weightKg = 0;
};

/// The game's results only. The days from `numDays` days before `now`'s date up to and including
/// that date, oldest first (numDays + 1 of them), each with the sums of the results started in it.
std::vector<DaySums> LastDays(const std::vector<Profiles::WorkoutResults>& results,
                              engine::Clock::WallTime now, int numDays);
/// Monday to Sunday of the week of `now`.
std::vector<DaySums> ThisWeekDays(const std::vector<Profiles::WorkoutResults>& results,
                                  engine::Clock::WallTime now);

}  // namespace Zentri::Kordo::UI

// The sums that the activity views show: today's and this week's calories and time, and the
// lifetime totals, in one pass over the stored results.
#pragma once

#include <vector>

#include "profiles/results/workout_results.h"
#include "ui/results/activity_windows.h"

namespace Zentri::Kordo::UI {

struct ActivityTotals {
  double caloriesToday = 0;
  double secondsToday = 0;
  int workoutsToday = 0;
  double caloriesThisWeek = 0;
  double caloriesOverall = 0;
  double secondsOverall = 0;
  int workoutsOverall = 0;
};

/// Of the game's results only.
ActivityTotals SumActivity(const std::vector<Profiles::WorkoutResults>& results,
                           const FileTimeWindow& today, const FileTimeWindow& thisWeek);

}  // namespace Zentri::Kordo::UI

/*
 * Adds up calories, time and counts in a single pass, testing each game result against both
 * windows on its own.
 */
#include "ui/results/activity_totals.h"

#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

ActivityTotals SumActivity(const std::vector<Profiles::WorkoutResults>& results,
                           const FileTimeWindow& today, const FileTimeWindow& thisWeek) {
  ActivityTotals totals;
  for (const auto& result : results) {
    if (!IsGameResult(result)) continue;
    totals.caloriesOverall += result.caloriesBurned;
    totals.secondsOverall += result.duration;
    ++totals.workoutsOverall;
    // The start alone places a result: a workout begun at 23:50 counts in full for that day, even
    // when it ends after midnight.
    if (today.Contains(result.startTimeUtc)) {
      totals.caloriesToday += result.caloriesBurned;
      totals.secondsToday += result.duration;
      ++totals.workoutsToday;
    }
    if (thisWeek.Contains(result.startTimeUtc)) totals.caloriesThisWeek += result.caloriesBurned;
  }
  return totals;
}

}  // namespace Zentri::Kordo::UI

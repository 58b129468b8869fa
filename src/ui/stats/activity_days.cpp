#include "ui/stats/activity_days.h"

#include <algorithm>

#include "core/tools/system_time.h"
#include "ui/results/activity_windows.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

namespace {

/// The sums of the days `first` to `last` days after `now`'s date, in one pass over the results.
std::vector<DaySums> Days(const std::vector<Profiles::WorkoutResults>& results,
                          engine::Clock::WallTime now, int first, int last) {
  std::vector<DaySums> days;
  std::vector<FileTimeWindow> windows;
  for (int shift = first; shift <= last; ++shift) {
    days.push_back({LocalMidnight(now, shift)});
    windows.push_back(DayWindow(now, shift));
  }
  if (windows.empty()) return days;
  const FileTimeWindow all{windows.front().first, windows.back().last};
  for (const auto& result : results) {
    if (!IsGameResult(result) || !all.Contains(result.startTimeUtc)) continue;
    // Windows are in order and touch: the first whose end is not before the start holds it.
    const auto at =
        std::lower_bound(windows.begin(), windows.end(), result.startTimeUtc,
                         [](const FileTimeWindow& w, std::int64_t t) { return w.last < t; });
    auto& day = days[static_cast<std::size_t>(at - windows.begin())];
    day.calories += result.caloriesBurned;
    day.seconds += result.duration;
    ++day.workouts;
    if (result.weightKgs > 0) day.weightKg = result.weightKgs;
  }
  return days;
}

}  // namespace

std::vector<DaySums> LastDays(const std::vector<Profiles::WorkoutResults>& results,
                              engine::Clock::WallTime now, int numDays) {
  return Days(results, now, -std::max(numDays, 0), 0);
}

std::vector<DaySums> ThisWeekDays(const std::vector<Profiles::WorkoutResults>& results,
                                  engine::Clock::WallTime now) {
  const int sinceMonday = (Tools::SystemTime::Local(now).tm_wday + 6) % 7;
  return Days(results, now, -sinceMonday, 6 - sinceMonday);
}

}  // namespace Zentri::Kordo::UI

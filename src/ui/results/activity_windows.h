// The day and the week that the activity figures add up, as ranges of stored time stamps, and
// the texts that the figures are shown with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace Zentri::Kordo::UI {

/// A range of stored time stamps (file times); both ends belong to it.
struct FileTimeWindow {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool Contains(std::int64_t fileTime) const { return fileTime >= first && fileTime <= last; }
};

/// From local midnight of `now`'s date to the next local midnight less one tick.
FileTimeWindow TodayWindow(engine::Clock::WallTime now);
/// The same for the day `dayShift` days after `now`'s date (before it when negative).
FileTimeWindow DayWindow(engine::Clock::WallTime now, int dayShift);
/// Local midnight of the day `dayShift` days after `now`'s date.
engine::Clock::WallTime LocalMidnight(engine::Clock::WallTime now, int dayShift);
/// From local midnight of the latest Monday on or before `now`'s date to the next Monday's
/// midnight less one tick.
FileTimeWindow ThisWeekWindow(engine::Clock::WallTime now);

/// Whole minutes and "m": 59.9 s reads "0m".
std::string MinutesText(double seconds);
/// Every whole hour, days included, then two digits of minutes: 25 h 3 min reads "25h 03m", never
/// "1.3h" with the days dropped, nor a point that reads as a share of an hour.
std::string PlayTimeText(double seconds);
/// Today's minutes as a whole share of the daily goal, at most "100%". A goal of no minutes is
/// met by any minute trained, and reads "0%" before.
std::string GoalPercentText(double secondsToday, int goalMinutes);

}  // namespace Zentri::Kordo::UI

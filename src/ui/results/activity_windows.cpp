/*
 * Turns a moment into ranges of stored time stamps bounded by local midnights, and turns seconds
 * into the texts shown. The ranges go through the calendar date rather than through fixed lengths
 * of 24 hours, so a day on which the clocks change keeps its true length.
 */
#include "ui/results/activity_windows.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "profiles/results/file_time.h"

namespace Zentri::Kordo::UI {

namespace {

/// Local midnight `dayShift` days after the date of `local`.
engine::Clock::WallTime LocalMidnight(std::tm local, int dayShift) {
  // The day may leave the month here, because mktime carries it over: 31 January plus 1 becomes 1
  // February, and day 0 the last of the month before.
  local.tm_mday += dayShift;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;  // the zone decides whether that midnight falls in summer time
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

FileTimeWindow Between(engine::Clock::WallTime start, engine::Clock::WallTime end) {
  // Both ends of a window belong to it, so one tick comes off; otherwise a result stamped exactly
  // at midnight would count for two days.
  return {Profiles::ToFileTime(start), Profiles::ToFileTime(end) - 1};
}

}  // namespace

FileTimeWindow TodayWindow(engine::Clock::WallTime now) {
  return DayWindow(now, 0);
}

FileTimeWindow DayWindow(engine::Clock::WallTime now, int dayShift) {
  const std::tm local = Tools::SystemTime::Local(now);
  return Between(LocalMidnight(local, dayShift), LocalMidnight(local, dayShift + 1));
}

engine::Clock::WallTime LocalMidnight(engine::Clock::WallTime now, int dayShift) {
  return LocalMidnight(Tools::SystemTime::Local(now), dayShift);
}

FileTimeWindow ThisWeekWindow(engine::Clock::WallTime now) {
  const std::tm local = Tools::SystemTime::Local(now);
  // tm_wday counts from Sunday as 0: Monday gives 0, Wednesday 2 and Sunday 6, so Sunday closes
  // the week.
  const int sinceMonday = (local.tm_wday + 6) % 7;
  return Between(LocalMidnight(local, -sinceMonday), LocalMidnight(local, 7 - sinceMonday));
}

std::string MinutesText(double seconds) {
  return fmt::format("{}m", static_cast<long long>(std::floor(std::max(seconds, 0.0) / 60)));
}

std::string PlayTimeText(double seconds) {
  const auto minutes = static_cast<long long>(std::floor(std::max(seconds, 0.0) / 60));
  return fmt::format("{}h {:02}m", minutes / 60, minutes % 60);
}

std::string GoalPercentText(double secondsToday, int goalMinutes) {
  // Answered apart, since the share below divides by the goal.
  if (goalMinutes <= 0) return secondsToday > 0 ? "100%" : "0%";
  // Cut, not rounded, so "100%" appears only once the goal is met: 1790 s of 30 minutes is 99.4
  // and reads "99%".
  const double share = std::floor(std::max(secondsToday, 0.0) / 60 / goalMinutes * 100);
  return fmt::format("{}%", static_cast<long long>(std::min(share, 100.0)));
}

}  // namespace Zentri::Kordo::UI

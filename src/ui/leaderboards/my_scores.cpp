/*
 * Picks a player's highest scoring results for one class and game: of all time, today and
 * yesterday. The two days are fixed when InitialiseFromProfile runs, so an object kept past
 * midnight goes on using the old ones until it runs again. The entries point into the profile's
 * own results and are valid only while those stay in place.
 */
#include "ui/leaderboards/my_scores.h"

#include <array>
#include <ctime>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "profiles/results/file_time.h"

namespace Zentri::Kordo::UI {

namespace {

/// The local calendar date of a time, as one comparable number.
int DayNumber(engine::Clock::WallTime time) {
  const std::tm local = Tools::SystemTime::Local(time);
  // 5 March 2024 has tm_year 124 and tm_mon 2 and gives 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void Compete(const Profiles::WorkoutResults*& best, const Profiles::WorkoutResults& result) {
  // A tie keeps the result met first.
  if (!best || result.kordo.score > best->kordo.score) best = &result;
}

std::string WithoutSeparators(const std::string& id) {
  std::string key;
  for (char c : id) {
    if (c != '_' && c != ' ') key += c;
  }
  return key;
}

}  // namespace

std::string DisplayDate(engine::Clock::WallTime time) {
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm local = Tools::SystemTime::Local(time);
  return fmt::format("{} {} {:03}", local.tm_mday, kMonths[static_cast<std::size_t>(local.tm_mon)],
                     local.tm_year + 1900);
}

MyScores::MyScores() {
  auto* accounts = *Profiles::AccountManager::instance;
  InitialiseFromProfile(accounts ? accounts->CurrentProfile() : nullptr);
}

void MyScores::InitialiseFromProfile(const Profiles::Profile* owner) {
  profile = owner;
  const auto now = Tools::SystemTime::Now();
  std::tm local = Tools::SystemTime::Local(now);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  dateToday = std::chrono::system_clock::from_time_t(std::mktime(&local));
  // Steps back by calendar day, not by 24 hours, so it stays at midnight when the clocks change.
  // On 1 March the day becomes 0, which mktime turns into the last day of February. The first
  // mktime has filled tm_isdst, so it is set to -1 again.
  local.tm_mday -= 1;
  local.tm_isdst = -1;
  dateYesterday = std::chrono::system_clock::from_time_t(std::mktime(&local));
  displayDateToday = DisplayDate(dateToday);
  displayDateYesterday = DisplayDate(dateYesterday);
}

MyScoresEntry MyScores::GetMyScoresForWorkout(const std::string& workoutId,
                                              const std::string& gameId) const {
  MyScoresEntry entry{displayDateToday, displayDateYesterday};
  if (!profile) return entry;
  // A stored id may lack separators: "Leg_Day 2" also matches "LegDay2".
  const std::string other = WithoutSeparators(workoutId);
  const int today = DayNumber(dateToday);
  const int yesterday = DayNumber(dateYesterday);
  for (const auto& result : profile->workoutResults) {
    if (result.gameId != gameId || (result.workoutId != workoutId && result.workoutId != other)) {
      continue;
    }
    Compete(entry.bestAllTime, result);
    // The start decides the day: a class begun at 23:50 and ended after midnight counts for the
    // earlier date.
    const int day = DayNumber(Profiles::FromFileTime(result.startTimeUtc));
    if (day == today) Compete(entry.bestToday, result);
    if (day == yesterday) Compete(entry.bestYesterday, result);
  }
  return entry;
}

}  // namespace Zentri::Kordo::UI

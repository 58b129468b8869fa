// The activity windows at their edges in a zone with summer time, and the figures' texts.
#include "ui/results/activity_windows.h"

#include "profiles/results/file_time.h"
#include "ui/support/time_zone.h"

#include <gtest/gtest.h>

namespace Zentri::Kordo::UI {
namespace {

using engine::Clock;

/// Runs the test in a fixed zone, one hour east of UTC with summer time.
class ActivityWindows : public ::testing::Test {
 protected:
  static Clock::WallTime Local(int year, int month, int day, int hour, int minute) {
    return kordo::testing::TimeZone::Local(year, month, day, hour, minute);
  }

 private:
  kordo::testing::TimeZone zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(ActivityWindows, ADayEndsOneTickBeforeLocalMidnight) {
  const auto today = TodayWindow(Local(2026, 12, 29, 15, 0));
  const auto midnight = Profiles::ToFileTime(Local(2026, 12, 30, 0, 0));
  EXPECT_TRUE(today.Contains(midnight - 1));
  EXPECT_FALSE(today.Contains(midnight));
  EXPECT_TRUE(today.Contains(Profiles::ToFileTime(Local(2026, 12, 29, 0, 0))));
  EXPECT_FALSE(today.Contains(Profiles::ToFileTime(Local(2026, 12, 29, 0, 0)) - 1));
}

TEST_F(ActivityWindows, TheDaySummerTimeEndsHasTwentyFiveHours) {
  const auto day = TodayWindow(Local(2026, 10, 25, 12, 0));
  EXPECT_EQ(day.last + 1 - day.first, 25LL * 3600 * 10'000'000);
}

TEST_F(ActivityWindows, AWeekRunsFromMondayToSundayNight) {
  // 3 January 2027 is a Sunday; its week began on Monday 28 December 2026.
  const auto week = ThisWeekWindow(Local(2027, 1, 3, 23, 59));
  EXPECT_EQ(week.first, Profiles::ToFileTime(Local(2026, 12, 28, 0, 0)));
  EXPECT_EQ(week.last + 1, Profiles::ToFileTime(Local(2027, 1, 4, 0, 0)));
  EXPECT_EQ(ThisWeekWindow(Local(2026, 12, 28, 0, 0)).first, week.first) << "Monday itself";
}

TEST_F(ActivityWindows, Texts) {
  EXPECT_EQ(MinutesText(59.9), "0m");
  EXPECT_EQ(MinutesText(3725), "62m");
  EXPECT_EQ(PlayTimeText((25 * 60 + 3) * 60), "25h 03m");
  EXPECT_EQ(PlayTimeText(65 * 60), "1h 05m");
  EXPECT_EQ(PlayTimeText(0), "0h 00m");
  EXPECT_EQ(GoalPercentText(15 * 60, 30), "50%");
  EXPECT_EQ(GoalPercentText(45 * 60, 30), "100%");
  EXPECT_EQ(GoalPercentText(0, 0), "0%") << "no goal and no minutes";
  EXPECT_EQ(GoalPercentText(60, 0), "100%");
}

}  // namespace
}  // namespace Zentri::Kordo::UI

// The activity page over a profile filled by hand, in zones far from UTC and across a change of
// summer time: which day or weekday each result counts for, the goal gauge and slider, and the
// page's columns.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "profiles/results/file_time.h"
#include "ui/results/move_stats_view.h"
#include "ui/stats/activity_charts.h"
#include "ui/stats/chart_axes.h"
#include "ui/stats/charts.h"
#include "ui/stats/daily_goal_views.h"
#include "ui/stats/user_stats_panel.h"
#include "ui/support/menu_world.h"
#include "ui/support/time_zone.h"

namespace Zentri::Kordo::UI {
namespace {

using kordo::testing::TimeZone;

// Supplies results with a chosen start and length, and charts that stay switched off until their
// view is wired. Each test sets the clock and zone itself, since the charts count back from the
// current local day.
class ActivityCharts : public kordo::testing::MenuWorld {
 protected:
  /// A result of `minutes` started at `start`.
  static Profiles::WorkoutResults At(engine::Clock::WallTime start, float minutes,
                                     float calories = 100) {
    auto result = Result("FullRound", 100, 1, 2);
    // The start is stored in UTC, so the views have to work out the local day again from the zone
    // in force.
    result.startTimeUtc = Profiles::ToFileTime(start);
    result.duration = minutes * 60;
    result.caloriesBurned = calories;
    return result;
  }
  template <class T>
  T& Chart(const char* name) {
    auto& object = world.CreateObject(name);
    // Left off for the caller to switch on, because a view fills its chart when enabled and needs
    // its Graph set by then.
    object.SetActive(false);
    return object.AddComponent<T>();
  }
};

TEST_F(ActivityCharts, EachResultCountsForItsLocalDayInEveryZone) {
  auto& profile = OpenAccount();
  for (const auto* zone : kordo::testing::kZones) {
    SCOPED_TRACE(zone);
    TimeZone here(zone);
    // 1 November 2026 is the day summer time ends in America (25 hours long).
    Tools::SystemTime::SetDateTime(TimeZone::Local(2026, 11, 2, 15));
    // The profile is shared by all the zones, so the last zone's results must go or they would add
    // to this one's bars.
    profile.workoutResults.clear();
    // The clock stands at 2 November, which is bar 21. The two results of 1 November fall in bar
    // 20 and add up to 11 + 22 = 33. Bar 0 is 21 days back, 12 October, so the one from 11 October
    // is dropped.
    profile.AppendWorkoutResults(At(TimeZone::Local(2026, 11, 1, 23, 59), 10, 11));
    profile.AppendWorkoutResults(At(TimeZone::Local(2026, 11, 1, 0, 30), 10, 22));
    profile.AppendWorkoutResults(At(TimeZone::Local(2026, 11, 2, 0, 0), 10, 33));
    profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 12, 0, 0), 10, 44));    // bar 0
    profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 11, 23, 59), 10, 55));  // too old

    auto& bars = Chart<BarChart>("Calories");
    auto& view = bars.gameObject.AddComponent<DailyCalorieChartView>();
    view.Graph = bars;
    bars.gameObject.SetActive(true);
    ASSERT_EQ(bars.Categories().size(), 22u);
    EXPECT_EQ(bars.Categories().front().name, "0");
    EXPECT_EQ(bars.Categories().back().name, "21");
    EXPECT_DOUBLE_EQ(bars.Value(21, 0), 33);
    // Where this day has 25 hours, 24 hours before midnight is 01:00 on the 1st. Counting back in
    // fixed hours would miss the result from 00:30.
    EXPECT_DOUBLE_EQ(bars.Value(20, 0), 33) << "both ends of yesterday, however long it was";
    EXPECT_DOUBLE_EQ(bars.Value(0, 0), 44);
    // Filling all 22 bars counts as one new version of the chart, not one for each bar.
    EXPECT_EQ(bars.Version(), 1u);

    // A second showing keeps the 22 bars and the hours line keeps its 22 points.
    bars.gameObject.SetActive(false);
    bars.gameObject.SetActive(true);
    EXPECT_EQ(bars.Categories().size(), 22u);
    auto& line = Chart<LineChart>("Hours");
    line.gameObject.AddComponent<DailyHoursChartView>().Graph = line;
    line.gameObject.SetActive(true);
    line.gameObject.SetActive(false);
    line.gameObject.SetActive(true);
    ASSERT_EQ(line.Categories().size(), 1u);
    ASSERT_EQ(line.Categories()[0].points.size(), 22u);
    // Yesterday's two results of 10 minutes make 20 minutes, shown in hours as a third.
    EXPECT_DOUBLE_EQ(line.Categories()[0].points[20].y, 20.0 / 60);
    // Both charts go before the next zone builds its own under the same names.
    world.Destroy(bars.gameObject);
    world.Destroy(line.gameObject);
    Step();
  }
}

TEST_F(ActivityCharts, AWeekRunsMondayToSundayAndTheWeightFollowsTheDaysWithResults) {
  // A zone one hour ahead of UTC, with summer time from the last Sunday in March to the last
  // Sunday in October.
  TimeZone here("CET-1CEST,M3.5.0,M10.5.0/3");
  auto& profile = OpenAccount();
  auto& week = Chart<BarChart>("Week");
  // This view is given a chart that already has its group and seven days, in order from Monday, so
  // category 0 is Monday and 6 is Sunday.
  week.AddGroup(kWeekGroup);
  for (const auto* day : kWeekDays) week.AddCategory(day, glm::vec4(1));
  week.gameObject.AddComponent<WeekHoursChartView>().BarChart = week;

  // Sunday 25 October, the day summer time ends, belongs to the week of Monday the 19th.
  Tools::SystemTime::SetDateTime(TimeZone::Local(2026, 10, 25, 23, 30));
  profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 19, 0, 0), 30));
  // This starts after the clock's 23:30 and still counts, since the week is bounded by its days
  // and not by the present moment. Its 90 minutes show as 1.5 hours.
  profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 25, 23, 59), 90));
  profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 18, 23, 59), 60));  // the week before
  week.gameObject.SetActive(true);
  EXPECT_DOUBLE_EQ(week.Value(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(week.Value(6, 0), 1.5);
  for (std::size_t day = 1; day < 6; ++day) EXPECT_EQ(week.Value(day, 0), 0);

  // On the Monday after, only Monday can be above nothing.
  week.gameObject.SetActive(false);
  Tools::SystemTime::SetDateTime(TimeZone::Local(2026, 10, 26, 0, 10));
  week.gameObject.SetActive(true);
  for (std::size_t day = 0; day < 7; ++day) EXPECT_EQ(week.Value(day, 0), 0);

  // The results lie in the order they were added: the 19th, the 25th, then the 18th. By date the
  // weights run 72, 71, 70.5, and that is the order the points must have.
  profile.workoutResults[0].weightKgs = 71;
  profile.workoutResults[1].weightKgs = 70.5f;
  profile.workoutResults[2].weightKgs = 72;
  profile.AppendWorkoutResults(At(TimeZone::Local(2026, 10, 22, 12, 0), 5));  // no weight kept
  auto& weight = Chart<LineChart>("Weight");
  weight.gameObject.AddComponent<DailyWeightChartView>().Graph = weight;
  weight.gameObject.SetActive(true);
  Step();
  ASSERT_EQ(weight.Categories().size(), 1u);
  const auto& points = weight.Categories()[0].points;
  // Results lie on four days, but the one on the 22nd has no weight and gives no point.
  ASSERT_EQ(points.size(), 3u) << "one point for each day with results";
  EXPECT_FLOAT_EQ(static_cast<float>(points[1].y), 71);
  EXPECT_FLOAT_EQ(static_cast<float>(points[2].y), 70.5f);
}

TEST_F(ActivityCharts, TheGoalGaugeAndItsSlider) {
  // POSIX zone strings turn the sign round, so this is 14 hours ahead of UTC. A result from 07:00
  // on the 29th is stored as 17:00 on the 28th and must still count for the 29th.
  TimeZone here("<+14>-14");
  Tools::SystemTime::SetDateTime(TimeZone::Local(2026, 12, 29, 20));
  auto& profile = OpenAccount();
  auto& object = world.CreateObject("Goal");
  // Kept off while the parts are joined up, so no view is enabled before its gauge, slider and
  // labels are set.
  object.SetActive(false);
  object.AddComponent<DailyCalView>();
  auto& gauge = object.AddComponent<MoveStatsView>();
  gauge._percentageImage = object.AddComponent<engine::Image>();
  gauge._percentageValue =
      world.CreateObject("Value", &object.transform).AddComponent<engine::Text>();
  object.AddComponent<DailyGoalVsActualView>().gauge = gauge;
  auto& slider = world.CreateObject("Slider", &object.transform).AddComponent<engine::Slider>();
  slider.SetRange(5, 120);
  auto& goal = object.AddComponent<DailyGoalSliderView>();
  goal._goalSlider = slider;
  goal._caloriesLabel =
      world.CreateObject("Minutes", &object.transform).AddComponent<engine::Text>();

  struct Case {
    float minutes;
    int goalMinutes;
    float rate;
    const char* text;
  };
  // 45 of 60 minutes is 0.75, and 90 of 60 is held at 1. A goal of 0 cannot be divided by: it
  // reads 0 with no results and 1 with some.
  const Case cases[] = {
      {45, 60, 0.75f, "75%"}, {90, 60, 1, "100%"}, {0, 0, 0, "0%"}, {10, 0, 1, "100%"}};
  for (const auto& c : cases) {
    profile.workoutResults.clear();
    if (c.minutes > 0)
      profile.AppendWorkoutResults(At(TimeZone::Local(2026, 12, 29, 7), c.minutes));
    profile.settings.dailyGoalMinutes = c.goalMinutes;
    // Switching the object off and on makes the views read the profile again for this case.
    object.SetActive(false);
    object.SetActive(true);
    // The gauge needs time to reach its new rate, so the checks wait for where it comes to rest.
    Run(1.2);
    EXPECT_FLOAT_EQ(gauge.Rate(), c.rate) << c.minutes << " of " << c.goalMinutes;
    EXPECT_EQ(gauge._percentageValue->GetText(), c.text);
    EXPECT_NEAR(gauge._percentageImage->FillAmount(), c.rate, 1e-3);
  }

  EXPECT_EQ(slider.Value(), 5) << "a goal of 0 is below the slider's range";
  (*Profiles::AccountManager::instance)->isDirty = false;
  // 42.7 minutes is cut to 42, not rounded to 43, both in the profile and on the label.
  slider.SetValue(42.7f);
  goal.UpdateValue();
  EXPECT_EQ(profile.settings.dailyGoalMinutes, 42);
  EXPECT_EQ(goal._caloriesLabel->GetText(), "42");
  EXPECT_TRUE((*Profiles::AccountManager::instance)->isDirty);
}

TEST_F(ActivityCharts, ThePageMakesOneCopyOfEachColumnEachTimeItShows) {
  auto& page = world.CreateObject("Page");
  auto& panel = page.AddComponent<UserStatsPanel>();
  for (const char* name : {"Calories", "Hours"}) {
    auto& column = world.CreateObject(name, &page.transform);
    // The columns are templates and stay hidden, so the active children counted at the end are the
    // copies.
    column.SetActive(false);
    panel.column.emplace_back(column);
  }
  // The page is shown twice on purpose. If the first showing's copies were kept, there would be
  // four in the end.
  page.SetActive(false);
  page.SetActive(true);
  page.SetActive(false);
  page.SetActive(true);
  Step();
  EXPECT_EQ(panel.Copies().size(), 2u);
  int shown = 0;
  for (const auto* child : page.transform.Children()) {
    shown += child->gameObject.ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 2);
}

TEST(ChartAxes, RoundTicksAndTheirTexts) {
  struct Case {
    double low, high;
    double step, max;
  };
  // The top is the first multiple of the step at or above the high value: 37 in steps of 10 gives
  // 40, and 73.4 in steps of 2 gives 74. An empty range of 0 to 0 still gets an axis up to 1.
  const Case cases[] = {{0, 37, 10, 40},    {0, 0, 0.25, 1},     {0, 1.3, 0.5, 1.5},
                        {0, 720, 200, 800}, {68.5, 73.4, 2, 74}, {0, 10, 2.5, 10}};
  for (const auto& c : cases) {
    const auto ticks = RoundTicks(c.low, c.high);
    EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(ticks.max, c.max) << c.low << ".." << c.high;
    EXPECT_LE(ticks.values.size(), 6u);
  }
  // The step decides the decimals, so that all texts on an axis match: 2.5 needs one, 0.25 needs
  // two and 5 needs none.
  EXPECT_EQ(TickText(10, 2.5), "10.0");
  EXPECT_EQ(TickText(10, 5), "10") << "ten is a number, not a word";
  EXPECT_EQ(TickText(0.25, 0.25), "0.25");
  // Negative zero must not show its sign.
  EXPECT_EQ(TickText(-0.0, 1), "0");
  TimeZone here("<+14>-14");
  // One in the morning here is still the 4th in UTC, so a 5 in the text shows that the local date
  // is used.
  const auto day = TimeZone::Local(2026, 12, 5, 1);
  const std::vector<std::string> months{"1月", "2月", "3月", "4月",  "5月",  "6月",
                                        "7月", "8月", "9月", "10月", "11月", "12月"};
  EXPECT_EQ(AxisDate(day, "{month}{d}日", months), "12月5日");
  // With no month names given, the month's number takes the name's place.
  EXPECT_EQ(AxisDate(day, "{d}. {month}", {}), "5. 12");
}

}  // namespace
}  // namespace Zentri::Kordo::UI

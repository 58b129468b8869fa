/*
 * Builds the statistics panel and the activity page it leads to, without reading any figures
 * itself. BuildStatsPanel puts its views on the panel first and then fills their label slots row
 * by row, with Goal adding today's ring and the slider. Its buttons open the activity, leaderboard
 * and best-by-class panels through the menu switch. BuildActivityPanel pairs four charts with the
 * view component of each and passes their cards to a UserStatsPanel.
 */
#include "scenes/menus/stats_panel.h"

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/charts.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/leaderboards_panel.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/results_panel.h"
#include "scenes/menus/workout_panel.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/move_stats_view.h"
#include "ui/stats/activity_charts.h"
#include "ui/stats/charts.h"
#include "ui/stats/daily_goal_views.h"
#include "ui/stats/user_stats_panel.h"

namespace Kit {

namespace {

using namespace Zentri::Kordo::UI;

// The ends of the slider, in minutes; it starts at 60, between them.
constexpr float kGoalMin = 5;
constexpr float kGoalMax = 120;
constexpr glm::vec2 kChartSize{800, 400};

// The handler keeps the pointer, not a copy of the text, so `id` must outlive the button, as the
// panel name constants do. The menu switch is looked up on each press, and a press without one
// does nothing.
std::function<void()> Open(const char* id) {
  return [id] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select(id);
  };
}

/// Today's minutes against the goal, as a ring, with the slider that sets the goal.
void Goal(const Panel& panel, AdditionalStatsPanel& stats, float third) {
  // `third` is the width of one figure in a row of three. The minutes take 0.7 of it here, because
  // they share the row with the ring and the slider.
  auto row = panel.Row("Goal");
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleCenter;
  auto& today = row.Add<DailyCalView>();
  auto& ring = row.RadialGauge(0, "0%", Localised("STATS_GOAL_LABEL", "Of the daily goal"));
  if (auto* caption = ring.caption.Get()) Keep(*caption, "STATS_GOAL_LABEL", "Of the daily goal");
  // A MoveStatsView is used here just for its picture and figure: it is given no moves, and
  // DailyGoalVsActualView receives it as its gauge.
  auto& gauge = ring.gameObject.AddComponent<MoveStatsView>();
  gauge._percentageImage = ring.fill;
  gauge._percentageValue = ring.figure;
  ring.gameObject.AddComponent<DailyGoalVsActualView>().gauge = gauge;

  stats._totalTimeSpentInGameToday = Figure(row, "STATS_MINUTES_LABEL", "Minutes", third * 0.7f);

  auto setting = row.Column("GoalSetting");
  const std::string label = Localised("STATS_GOALMINUTES_LABEL", "Daily goal, minutes");
  auto& slider = setting.Slider(label, kGoalMin, kGoalMax, 60);
  // Lets the goal rest between whole minutes, such as 7.5.
  slider.SetWholeNumbers(false);
  auto& goal = setting.Add<DailyGoalSliderView>();
  goal._goalSlider = slider;
  goal.goalView = today;
  // The slider's label and its figure are found by position among the texts under the slider's
  // parent, hidden ones included: the first is the label, the last the figure. Another text added
  // at either end would take the wrong role.
  auto texts = slider.transform.Parent()->gameObject.GetComponentsInChildren<engine::Text>(true);
  Keep(*texts.front(), "STATS_GOALMINUTES_LABEL", "Daily goal, minutes");
  goal._caloriesLabel = *texts.back();
  // The same text as _caloriesLabel above, so both views write to one label.
  stats._goalMinutesToday = *texts.back();
  // Connected once the goal view has its slider, its label and today's view, so a change can't
  // reach it half set up. The value passed in is ignored; UpdateValue is called without it.
  slider.onValueChanged.Add(goal, [&goal](float) { goal.UpdateValue(); });
}

}  // namespace

AdditionalStatsPanel& BuildStatsPanel(engine::Transform* parent) {
  auto panel = Panel::Create(kStatsPanel, {kResultsWidth, 0},
                             Localised("STATS_TITLE", "Statistics"), parent);
  KeepTitle(panel, "STATS_TITLE", "Statistics");
  auto& stats = panel.Add<AdditionalStatsPanel>();
  auto& week = panel.Add<ActivityButtonView>();

  // Three figures and the two gaps of 16 between them fill the inner width; an inner width of 932
  // would give 300 each.
  const float third = (kResultsInner - 2 * 16) / 3;
  Keep(panel.Label(Localised("STATS_TODAY_LABEL", "Today"), TextRole::Headline),
       "STATS_TODAY_LABEL", "Today");
  Goal(panel, stats, third);
  // The label is made although it stays hidden, so that the view's slot for it isn't empty.
  stats._actualMinutesToday = panel.Label("", TextRole::Caption);
  stats._actualMinutesToday->gameObject.SetActive(false);  // the ring shows the share
  auto today = panel.Row("Today");
  stats._numberOfWorkoutsToday = Figure(today, "STATS_CLASSES_LABEL", "Classes", third);
  stats._totalCaloriesOverallToday = Figure(today, "RESULTS_CALORIES_LABEL", "Calories", third);
  // This figure stands in the row for today but belongs to the week's view, not to `stats`.
  week._totalCaloriesThisWeek =
      Figure(today, "STATS_WEEKCALORIES_LABEL", "Calories this week", third);

  Keep(panel.Label(Localised("STATS_ALLTIME_LABEL", "Every class so far"), TextRole::Headline),
       "STATS_ALLTIME_LABEL", "Every class so far");
  auto overall = panel.Row("Overall");
  stats._overallWorkoutsDone = Figure(overall, "STATS_CLASSES_LABEL", "Classes", third);
  stats._overallCaloriesBurnt = Figure(overall, "RESULTS_CALORIES_LABEL", "Calories", third);
  stats._overallTimeSpent = Figure(overall, "STATS_HOURS_LABEL", "Hours", third);

  // TotalStatsView sits on the same column that MoveGauges then fills, which keeps the lifetime
  // view and its gauges under one object.
  auto lifetime = panel.Column("Lifetime");
  lifetime.Add<TotalStatsView>();
  Keep(lifetime.Label(Localised("RESULTS_HITRATE_LABEL", "Hit rate"), TextRole::Headline),
       "RESULTS_HITRATE_LABEL", "Hit rate");
  MoveGauges(lifetime);

  auto more = panel.Row("More");
  Keep(more.Button(Localised("STATS_ACTIVITY_BUTTON", "Activity charts"), Icon::Clock,
                   ButtonStyle::Primary),
       "STATS_ACTIVITY_BUTTON", "Activity charts")
      .onClick.Add(panel.Object(), Open(kActivityPanel));
  auto& boards = Keep(more.Button(Localised("LEADERBOARDS_TITLE", "Leaderboards"), Icon::Star),
                      "LEADERBOARDS_TITLE", "Leaderboards");
  boards.gameObject.name = "LeaderboardButton";
  boards.onClick.Add(panel.Object(), Open(kLeaderboardsPanel));
  Keep(more.Button(Localised("BEST_TITLE", "Best by class"), Icon::Star), "BEST_TITLE",
       "Best by class")
      .onClick.Add(panel.Object(), Open(kBestPanel));
  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
  return stats;
}

void BuildActivityPanel(engine::Transform* parent) {
  const auto& theme = Theme::Current();
  // Two charts side by side, the gap between them and the padding at both edges. With a gap of 24
  // and a padding of 40 that is 1600 + 24 + 80 = 1704.
  const float width = 2 * kChartSize.x + theme.spacing.loose + 2 * theme.spacing.panelPadding;
  auto panel =
      Panel::Create(kActivityPanel, {width, 0}, Localised("ACTIVITY_TITLE", "Activity"), parent);
  KeepTitle(panel, "ACTIVITY_TITLE", "Activity");
  auto& page = panel.Add<UserStatsPanel>();
  // Each cell is 90 taller than its plot, 490 against 400, which leaves room for the rest of the
  // card.
  auto charts = panel.Grid("Charts", 2, {kChartSize.x, kChartSize.y + 90});
  // The horizontal gap has to be the one counted in `width`, or the two columns no longer fit the
  // panel exactly.
  charts.Object().GetComponent<engine::GridLayoutGroup>()->spacing = {theme.spacing.loose,
                                                                      theme.spacing.normal};
  const glm::vec2 plot{kChartSize.x, kChartSize.y};

  auto& calories =
      BuildBarChart(charts, Localised("CHART_CALORIES_TITLE", "Calories per day"), plot);
  auto& perDay = calories.gameObject.AddComponent<DailyCalorieChartView>();
  perDay.Graph = calories;
  perDay._barMaterial = theme.palette.accent;

  auto& hours =
      BuildLineChart(charts, Localised("CHART_HOURS_TITLE", "Hours trained per day"), plot);
  hours.gameObject.AddComponent<DailyHoursChartView>().Graph = hours;

  auto& week =
      BuildBarChart(charts, Localised("CHART_WEEK_TITLE", "Hours trained this week"), plot);
  // The week has a fixed set of bars, so its group and a category for each day are added now,
  // before the view gets the chart.
  week.AddGroup(kWeekGroup);
  for (const auto* day : kWeekDays) week.AddCategory(day, theme.palette.accentHover);
  week.gameObject.AddComponent<WeekHoursChartView>().BarChart = week;

  auto& weight = BuildLineChart(charts, Localised("CHART_WEIGHT_TITLE", "Weight"), plot);
  weight.gameObject.AddComponent<DailyWeightChartView>().Graph = weight;

  // Each card is a template: the page makes it anew each time it shows.
  for (auto* chart :
       {&calories.gameObject, &hours.gameObject, &week.gameObject, &weight.gameObject}) {
    // The chart's parent is the whole card, so the title goes along with the plot. The cards are
    // handed over in the order listed: calories, hours, week, weight.
    auto& card = chart->transform.Parent()->gameObject;
    page.column.emplace_back(card);
    card.SetActive(false);
  }
  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
}

}  // namespace Kit

// The results views over a profile filled by hand: the class results panel shows the last
// result (and says why when there is none), a tile's best result counts only when finished, and
// the statistics panel adds up today and every day.
#include <gtest/gtest.h>

#include "core/tools/system_time.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profiles/results/file_time.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/post_workout_stats_view.h"
#include "ui/results/workout_best_stats_view.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

// Builds the panels' labels and gauges by hand, while the base class supplies the classes, the
// account and ready-made results. As the checks show, the figures given to Result are the score,
// the hits and the moves asked for, in that order.
class ResultsViews : public kordo::testing::MenuWorld {
 protected:
  engine::Text& TextBelow(engine::GameObject& parent, const char* name) {
    return world.CreateObject(name, &parent.transform).AddComponent<engine::Text>();
  }

  /// A jab gauge below `parent`.
  MoveStatsView& Gauge(engine::GameObject& parent) {
    // The image goes on the gauge's own object and the text on a child. Being below the panel
    // matters: no test hands the gauge to its view, so the view has to find it among its children.
    auto& object = world.CreateObject("Gauge", &parent.transform);
    auto& gauge = object.AddComponent<MoveStatsView>();
    gauge._percentageImage = object.AddComponent<engine::Image>();
    gauge._percentageValue = TextBelow(object, "Value");
    gauge._moves = {MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front)};
    return gauge;
  }
};

// The result names its class "FullRound", yet the label must read "Full Round", so the shown title
// comes from the class and not from the result.
TEST_F(ResultsViews, TheClassResultsShowTheLastResultAndItsHighestStreak) {
  AddClass("Full Round", 900);
  auto& profile = OpenAccount();
  profile.AppendWorkoutResults(Result("FullRound", 1000, 1, 2));
  // The figures tell the last result from a sum: 3 of 8 reads 38%, whereas both results together
  // would be 4 of 10, or 40%.
  profile.AppendWorkoutResults(Result("FullRound", 5000, 3, 8));

  auto& panel = world.CreateObject("Results");
  // The panel stays inactive until its labels are wired, so switching it on is what fills them; no
  // test code calls Init here.
  panel.SetActive(false);
  auto& view = panel.AddComponent<PostWorkoutStatsView>();
  view._ClassNameLabel = TextBelow(panel, "Class");
  view._ScoreLabel = TextBelow(panel, "Score");
  view._CaloriesLabel = TextBelow(panel, "Calories");
  view._TimeLabel = TextBelow(panel, "Time");
  view._PreviousHighScoreLabel = TextBelow(panel, "Streak");
  view.emptyText = TextBelow(panel, "Why");
  auto& gauge = Gauge(panel);
  panel.SetActive(true);
  Run(1.2);

  EXPECT_TRUE(view.Showing());
  EXPECT_EQ(view._ClassNameLabel->GetText(), "Full Round");
  EXPECT_EQ(view._ScoreLabel->GetText(), "5000");
  EXPECT_EQ(view._CaloriesLabel->GetText(), "123.4");
  EXPECT_EQ(view._TimeLabel->GetText(), "10m:05s");
  EXPECT_EQ(view._PreviousHighScoreLabel->GetText(), "42");
  EXPECT_EQ(gauge._percentageValue->GetText(), "38%") << "the last result only";
  EXPECT_FALSE(view.emptyText->gameObject.ActiveSelf());
}

// Init is called directly, once for each state of the profile. Only the two labels that the checks
// read are wired, so Init also has to cope with the others being unset.
TEST_F(ResultsViews, TheClassResultsSayWhyWhenThereIsNothingToShow) {
  AddClass("Full Round", 900);
  auto& profile = OpenAccount();
  auto& panel = world.CreateObject("Results");
  auto& view = panel.AddComponent<PostWorkoutStatsView>();
  view.emptyText = TextBelow(panel, "Why");
  view._ScoreLabel = TextBelow(panel, "Score");
  view.Init();
  EXPECT_FALSE(view.Showing()) << "no result yet";
  EXPECT_TRUE(view.emptyText->gameObject.ActiveSelf());

  // The profile now has a result, but its class cannot be looked up. The panel must treat this
  // like having none and leave the score empty, not show the 10.
  profile.AppendWorkoutResults(Result("NotAClassOfOurs", 10, 1, 1));
  view.Init();
  EXPECT_FALSE(view.Showing()) << "a result of a class the catalogue does not know";
  EXPECT_TRUE(view._ScoreLabel->GetText().empty());
}

// The gauge shows the moves of the best-scoring result for this class, and an unfinished result
// must not supply them.
TEST_F(ResultsViews, ATilesBestCountsOnlyAFinishedResultWithCalories) {
  auto& workout = AddClass("Full Round", 900);
  auto& profile = OpenAccount();
  auto& tile = world.CreateObject("Best");
  auto& best = tile.AddComponent<WorkoutBestStatsView>();
  auto& gauge = Gauge(tile);
  Step();

  // A perfect 8 of 8 with the highest score: if it were counted, the gauge would read 100% and not
  // 0%.
  auto unfinished = Result("FullRound", 9000, 8, 8);
  unfinished.completed = false;
  profile.AppendWorkoutResults(unfinished);
  best.UpdateBestStats(&workout);
  Run(1.2);
  EXPECT_EQ(gauge._percentageValue->GetText(), "0%") << "the best score was not finished";

  // Cleared so that the unfinished 9000 plays no part in the second half. There the 900 must win
  // with 3 of 4, or 75%; the 700 alone would give 25% and the two added together 50%.
  profile.workoutResults.clear();
  profile.AppendWorkoutResults(Result("FullRound", 700, 1, 4));
  profile.AppendWorkoutResults(Result("FullRound", 900, 3, 4));
  best.UpdateBestStats(&workout);
  Run(1.2);
  EXPECT_EQ(gauge._percentageValue->GetText(), "75%");
}

TEST_F(ResultsViews, TheStatisticsPanelAddsUpTodayAndEveryDay) {
  auto& profile = OpenAccount();
  profile.settings.dailyGoalMinutes = 30;
  // Read once, so both results are placed relative to the same moment; the later one starts
  // exactly now and the other forty days before, well outside today.
  const auto now = Tools::SystemTime::Now();
  auto today = Result("FullRound", 1, 0, 0);
  today.startTimeUtc = Profiles::ToFileTime(now);
  today.duration = 20 * 60;
  // A copy, so the two results differ only in start and duration and share the same calories.
  auto longAgo = today;
  longAgo.startTimeUtc = Profiles::ToFileTime(now - std::chrono::days(40));
  // Chosen so that the sum is a round target: 1503 minutes less today's 20 leaves 1483, and the
  // panel must add them back to 25h 03m.
  longAgo.duration = (25 * 60 + 3) * 60 - 20 * 60;
  profile.AppendWorkoutResults(longAgo);
  profile.AppendWorkoutResults(today);

  auto& panel = world.CreateObject("Stats");
  // Inactive while the labels are wired, as in the class results test, so the panel fills them
  // when it is switched on.
  panel.SetActive(false);
  auto& stats = panel.AddComponent<AdditionalStatsPanel>();
  stats._goalMinutesToday = TextBelow(panel, "Goal");
  stats._actualMinutesToday = TextBelow(panel, "Share");
  stats._totalTimeSpentInGameToday = TextBelow(panel, "Today");
  stats._numberOfWorkoutsToday = TextBelow(panel, "TodayCount");
  stats._overallWorkoutsDone = TextBelow(panel, "Count");
  stats._overallCaloriesBurnt = TextBelow(panel, "Calories");
  stats._overallTimeSpent = TextBelow(panel, "Time");
  panel.SetActive(true);
  Step(2);
  EXPECT_EQ(stats._goalMinutesToday->GetText(), "30");
  // 20 of 30 minutes is 66.67 per cent, cut down and not rounded to 67.
  EXPECT_EQ(stats._actualMinutesToday->GetText(), "66%");
  EXPECT_EQ(stats._totalTimeSpentInGameToday->GetText(), "20m");
  EXPECT_EQ(stats._numberOfWorkoutsToday->GetText(), "1");
  EXPECT_EQ(stats._overallWorkoutsDone->GetText(), "2");
  // Two results of 123.4 calories make 246.8, and the total is cut to whole calories; the class
  // results panel keeps the decimal.
  EXPECT_EQ(stats._overallCaloriesBurnt->GetText(), "246");
  EXPECT_EQ(stats._overallTimeSpent->GetText(), "25h 03m");
}

}  // namespace
}  // namespace Zentri::Kordo::UI

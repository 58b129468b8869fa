// The player's progress in the real game: a class boxed cleanly unlocks its achievements on the
// local online service and puts the player on the class's board, which the results and the
// class's leaderboard panel show; three weeks of results stand behind the statistics and the
// activity charts.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <random>

#include "core/panels/menu_child_switch.h"
#include "core/tools/system_time.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "platform/user/local_online_service.h"
#include "profiles/account/profile.h"
#include "profiles/achievements/achievement_definitions.h"
#include "profiles/achievements/achievement_manager.h"
#include "profiles/leaderboards/online_link.h"
#include "profiles/results/file_time.h"
#include "scenes/kit/charts.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/leaderboards/workout_leaderboards_view.h"
#include "ui/results/lifetime_stats_views.h"
#include "ui/results/post_workout_stats_view.h"
#include "ui/stats/charts.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;

class ProgressJourney : public JourneyFromMenu {
 protected:
  template <class T>
  T* Shown() {
    for (auto* view : World().FindObjectsOfType<T>(true)) {
      if (view->gameObject.ActiveInHierarchy()) return view;
    }
    return nullptr;
  }
  std::string Unlocked() {
    // The service writes its files beside the game; what it was given is read once written.
    if (auto* local =
            dynamic_cast<platform::LocalOnlineService*>(Zentri::Profiles::OnlineLink::Service())) {
      local->WaitForWrites();
    }
    std::ifstream in(home.Path() / "data" / "online" / "achievements.json");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  /// Three weeks of classes before now, most days one or two, with a weight that goes down.
  void ThreeWeeksOfResults() {
    auto& profile = *(*AccountManager::instance)->CurrentProfile();
    const auto now = Tools::SystemTime::Now();
    std::mt19937 random(7);
    for (int back = 21; back >= 1; --back) {
      if (random() % 3 == 0) continue;
      Zentri::Profiles::WorkoutResults result(profile.accountId, profile.profileId);
      result.workoutId = "QuickStart";
      result.completed = true;
      const float minutes = 5.0f + static_cast<float>(random() % 30);
      result.duration = minutes * 60;
      result.caloriesBurned = minutes * 8;
      result.weightKgs = 72.0f - 0.08f * static_cast<float>(21 - back);
      result.startTimeUtc = Zentri::Profiles::ToFileTime(now - std::chrono::hours(24 * back));
      result.kordo.gameMode = "Workout";
      result.kordo.score = static_cast<int>(minutes * 3000);
      result.kordo.moveStats.push_back(
          {Zentri::Profiles::EntryMoveIdStats::StatType::Boxing_Jab, {40, 36}});
      profile.AppendWorkoutResults(result);
    }
  }
};

TEST_F(ProgressJourney, ACleanClassUnlocksItsAchievementsAndPutsThePlayerOnItsBoard) {
  ASSERT_TRUE(player->StartClass("Quick Start")) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Reach("GameStateExerciseResults", 600));
  ASSERT_TRUE(player->Wait(2));
  Look("progress-results-board");
  auto* results = Shown<Zentri::Kordo::UI::PostWorkoutStatsView>();
  ASSERT_TRUE(results && results->_leaderboardView);
  ASSERT_EQ(results->_leaderboardView->_entriesFirstToLast.size(), 1u);
  const auto stored = (*AccountManager::instance)->CurrentProfile()->workoutResults.back();
  EXPECT_EQ(results->_leaderboardView->_entriesFirstToLast[0]->_score->GetText(),
            std::to_string(stored.kordo.score));

  // Every cue hit and a long streak: Punch Perfect and the streaks up to the one reached.
  const auto unlocked = Unlocked();
  EXPECT_NE(unlocked.find("ACHIEVEMENT_04"), std::string::npos) << unlocked;
  EXPECT_NE(unlocked.find("ACHIEVEMENT_07"), std::string::npos) << unlocked;
  EXPECT_NE(unlocked.find("ACHIEVEMENT_08"), std::string::npos) << unlocked;
  EXPECT_EQ(unlocked.find("ACHIEVEMENT_01"), std::string::npos) << "no tutorial was played";
  // The profile keeps the list once the service has answered every unlock of the class.
  EXPECT_TRUE(Until(
      [] {
        return (*AccountManager::instance)
                   ->CurrentProfile()
                   ->achievementsJSON.find("\"achieved\":true") != std::string::npos;
      },
      30));

  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateMenu", 30));
  ToMenu();
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Quick Start")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Leaderboard")) << player->Failure();
  ASSERT_TRUE(player->Wait(1.5));
  Look("progress-class-board");
  auto* mine = Shown<Zentri::Kordo::UI::MyScoresView>();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->bestToday->GetText(), std::to_string(stored.kordo.score));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
}

/// Whether the profile of that name has reached any achievement.
bool Reached(const std::string& name) {
  for (const auto& profile : (*AccountManager::instance)->GetAccount()->profiles) {
    if (profile.profileName == name) {
      return profile.achievementsJSON.find("\"achieved\":true") != std::string::npos;
    }
  }
  ADD_FAILURE() << "no profile " << name;
  return false;
}

TEST_F(ProgressJourney, TwoProfilesKeepTheirAchievementsApartAcrossARestart) {
  const std::string own = (*AccountManager::instance)->CurrentProfile()->profileName;
  ASSERT_TRUE(player->Click("Profile")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("NewProfile")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_EQ((*AccountManager::instance)->CurrentProfile()->profileName, "New1");
  // The new boxer's welcome leads home.
  ASSERT_TRUE(player->Click("FirstRunDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));

  ASSERT_TRUE(player->StartClass("Quick Start")) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Reach("GameStateExerciseResults", 600));
  player->Box(BoxerStyle::Idle);
  ASSERT_TRUE(player->Wait(1.5));
  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateMenu", 30));
  ToMenu();
  // As the service answers the class's unlocks the profile keeps them.
  EXPECT_TRUE(Until([] { return Reached("New1"); }, 30));
  EXPECT_FALSE(Reached(own));
  EXPECT_NE(Unlocked().find("ACHIEVEMENT_07"), std::string::npos);
  std::ifstream boards(home.Path() / "data" / "online" / "leaderboards.json");
  const std::string kept{std::istreambuf_iterator<char>(boards), {}};
  EXPECT_EQ(kept.find("kordo_quick_start"), std::string::npos)
      << "only the player's own profile puts scores on the boards";

  // Back on the player's own profile, which has reached nothing of its own.
  ASSERT_TRUE(player->Click("Profile")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click(own)) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_EQ((*AccountManager::instance)->CurrentProfile()->profileName, own);
  auto* achievements = *Zentri::Kordo::AchievementManager::instance;
  ASSERT_TRUE(achievements);
  for (const auto& achievement : achievements->achievements) {
    EXPECT_FALSE(achievement.achieved) << achievement.achievmentName;
  }
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));

  Restart();
  ToMenu();
  EXPECT_TRUE(Reached("New1"));
  EXPECT_FALSE(Reached(own));
}

TEST_F(ProgressJourney, ThreeWeeksOfResultsStandBehindTheStatisticsAndTheCharts) {
  ThreeWeeksOfResults();
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Statistics")) << player->Failure();
  ASSERT_TRUE(player->Wait(2));
  Look("progress-statistics");
  auto* stats = Shown<Zentri::Kordo::UI::AdditionalStatsPanel>();
  ASSERT_TRUE(stats);
  const auto count = (*AccountManager::instance)->CurrentProfile()->workoutResults.size();
  EXPECT_EQ(stats->_overallWorkoutsDone->GetText(), std::to_string(count));

  ASSERT_TRUE(player->Click("Activity charts")) << player->Failure();
  ASSERT_TRUE(player->Wait(2));
  Look("progress-activity");
  int barCharts = 0, drawnBars = 0, linePoints = 0;
  for (auto* plot : World().FindObjectsOfType<Kit::ChartPlot>()) {
    if (!plot->gameObject.ActiveInHierarchy()) continue;
    if (plot->gameObject.GetComponent<Zentri::Kordo::UI::BarChart>()) ++barCharts;
    for (const auto& bar : plot->Bars()) drawnBars += bar.height > 1 ? 1 : 0;
    linePoints += static_cast<int>(plot->Points().size());
    for (const auto& text : plot->AxisTexts()) EXPECT_EQ(text.find("Ten"), std::string::npos);
  }
  EXPECT_EQ(barCharts, 2);
  EXPECT_GE(drawnBars, 10) << "most of the last three weeks had a class";
  EXPECT_GE(linePoints, 22 + 10) << "hours per day, and a weight on each day with a class";

  // Back through the statistics to the leaderboards, and home; the rail's Back stands beside
  // each of these panels for a player with only the laser.
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Leaderboards")) << player->Failure();
  ASSERT_TRUE(player->Wait(1.5));
  Look("progress-leaderboards");
  ASSERT_TRUE(Shown<Zentri::Leaderboards::LeaderboardPanelView>());
  // Each class's board is a press away.
  ASSERT_TRUE(player->Click("Quick Start")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  auto* mine = Shown<Zentri::Kordo::UI::MyScoresView>();
  ASSERT_TRUE(mine);
  EXPECT_NE(mine->bestAlltime->GetText(), "0") << "the three weeks were of this class";
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(Shown<Zentri::Kordo::UI::AdditionalStatsPanel>());
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

// Twenty different classes boxed cleanly one after another, as a keen player does in a week:
// the achievements of classes, perfect punches, streaks and minutes that such a week reaches.
class ProgressSoak : public ProgressJourney {};

TEST_F(ProgressSoak, TwentyCleanClassesReachTheirAchievements) {
  std::vector<std::string> names;
  for (const auto& workout :
       *(*Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance)->workoutList) {
    if (workout.definition && names.size() < 20) names.push_back(workout.definition->workoutName);
  }
  ASSERT_EQ(names.size(), 20u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(player->StartClass(name)) << player->Failure();
    player->Box(BoxerStyle::Clean);
    ASSERT_TRUE(Reach("GameStateExerciseResults", 3600));
    player->Box(BoxerStyle::Idle);
    ASSERT_TRUE(player->Wait(1.5));
    ASSERT_TRUE(player->Click("Continue")) << player->Failure();
    ASSERT_TRUE(Reach("GameStateMenu", 30));
    ToMenu();
    const auto& last = (*AccountManager::instance)->CurrentProfile()->workoutResults.back();
    std::cout << name << ": " << last.duration << " s, hits " << last.KordoPercentageHit()
              << ", streak " << last.kordo.highestStreak << ", " << last.caloriesBurned
              << " kcal\n";
  }
  const auto unlocked = Unlocked();
  std::cout << unlocked << "\n";
  // Every class, punch, streak and minutes achievement, and a day's first 300 kcal; the
  // tutorial's and training's need those modes, and the larger calories more hours than a run.
  for (int id = 2; id <= 15; ++id) {
    const auto name = Zentri::Kordo::PlatformAchievementName(id);
    EXPECT_NE(unlocked.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace kordo::testing

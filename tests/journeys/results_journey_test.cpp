// The class browser and the results in the real game on the virtual clock with the scripted
// headset: a class chosen on a browser tile is played to its results, whose panel shows the
// figures of that class; after the next start the menu's results panel still shows them.
#include <gtest/gtest.h>

#include <string>

#include "core/panels/menu_child_switch.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/profile.h"
#include "session/stats/current_workout.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_category_details_view.h"
#include "ui/results/post_workout_stats_view.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::UI::PostWorkoutStatsView;
using Zentri::Kordo::UI::WorkoutCategoryDetailsView;
using Zentri::Profiles::AccountManager;

class ResultsJourney : public Journey {
 protected:
  /// The environment panel when it shows.
  static engine::GameObject* Environments() {
    auto* menus = *Zentri::MenuChildSwitch::instance;
    auto* panel = menus ? menus->transform.Find("Panel_ENVIRONMENT") : nullptr;
    return panel && panel->gameObject.ActiveInHierarchy() ? &panel->gameObject : nullptr;
  }
  /// The shown menu panel driven by a T.
  template <class T>
  T* ShownPanel(const std::string& name) {
    for (auto* view : World().FindObjectsOfType<T>(true)) {
      if (view->gameObject.name == name && view->gameObject.ActiveInHierarchy()) return view;
    }
    return nullptr;
  }
  /// The results panel that a class's results state shows.
  PostWorkoutStatsView* ResultsAfterClass() {
    for (auto* view : World().FindObjectsOfType<PostWorkoutStatsView>(true)) {
      const auto* parent = view->transform.Parent();
      if (parent && parent->gameObject.name == "GameStateExerciseResults") return view;
    }
    return nullptr;
  }
};

TEST_F(ResultsJourney, AClassChosenInTheBrowserShowsItsResultsNowAndAfterTheNextStart) {
  ToMenu();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(player->Wait(2));
  Look("home");
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  WorkoutCategoryDetailsView* browser = nullptr;
  ASSERT_TRUE(Until(
      [&] {
        browser = ShownPanel<WorkoutCategoryDetailsView>("Panel_CLASSES");
        return browser && browser->currentListSize > 0;
      },
      5));
  ASSERT_TRUE(player->Wait(1.5));
  Look("browser-in-game");
  auto& tile = *browser->pageButtons.front();
  ASSERT_TRUE(tile.workout());
  const std::string name = tile.workout()->definition->workoutName;
  ASSERT_TRUE(player->Click(name)) << player->Failure();
  auto* machine = *Zentri::GameStateManager::instance;
  EXPECT_EQ(machine->_nextGameState, "GameStateExercisePrepare");
  ASSERT_TRUE((*Zentri::CurrentWorkout::instance)->_workout);
  ASSERT_TRUE(Until([] { return Environments() != nullptr; }, 2))
      << "the tile opens the environment panel";

  // The environment panel posts the state the tile named.
  ASSERT_TRUE(player->Wait(0.5));
  std::string room;
  for (const auto& control : player->Controls()) {
    if (room.empty() && control.name.rfind("Environment ", 0) == 0) room = control.name;
  }
  ASSERT_FALSE(room.empty()) << "the panel offers a room";
  ASSERT_TRUE(player->Click(room)) << player->Failure();
  ASSERT_TRUE(player->Click("Start class")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateExercise", 15));
  const float length = (*Zentri::CurrentWorkout::instance)->_workout->definition->duration;
  ASSERT_TRUE(Reach("GameStateExerciseResults", length + 90));
  auto* results = ResultsAfterClass();
  ASSERT_TRUE(results);
  ASSERT_TRUE(Until([&] { return results->gameObject.ActiveInHierarchy(); }, 2));
  ASSERT_TRUE(player->Wait(1.5));
  Look("results-after-class");
  ASSERT_TRUE(results->Showing());
  EXPECT_EQ(results->_ClassNameLabel->GetText(), name);
  const auto stored = (*AccountManager::instance)->CurrentProfile()->workoutResults.back();
  EXPECT_EQ(results->_ScoreLabel->GetText(), std::to_string(stored.kordo.score));
  EXPECT_FALSE(results->_TimeLabel->GetText().empty());

  // Continue leaves for the menu; the account is written at the switch.
  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateMenu", 15));
  ASSERT_TRUE(player->Wait(1));
  Restart();
  ASSERT_TRUE(player);

  ToMenu();
  if (HasFatalFailure()) return;
  // The last class's results sit a press away from the classes.
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("Last class")) << player->Failure();
  PostWorkoutStatsView* menuResults = nullptr;
  ASSERT_TRUE(Until(
      [&] { return (menuResults = ShownPanel<PostWorkoutStatsView>("Panel_RESULTS")) != nullptr; },
      2));
  ASSERT_TRUE(player->Wait(1.5));
  Look("results-next-start");
  ASSERT_TRUE(menuResults->Showing()) << "the result is still there after the next start";
  EXPECT_EQ(menuResults->_ClassNameLabel->GetText(), name);
  EXPECT_EQ(menuResults->_ScoreLabel->GetText(), std::to_string(stored.kordo.score));
}

}  // namespace
}  // namespace kordo::testing

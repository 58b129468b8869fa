// The class browser and the results in the real game on the virtual clock with the scripted
// headset: a class chosen on a browser tile is played to its results, whose panel shows the
// figures of that class; after the next start the menu's results panel still shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/game_host.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/image/png.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "scenes/scene_list.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/stats/current_workout.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_category_details_view.h"
#include "ui/results/post_workout_stats_view.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::UI::PostWorkoutStatsView;
using Zentri::Kordo::UI::WorkoutCategoryDetailsView;
using Zentri::Profiles::AccountManager;

class ResultsJourney : public ::testing::Test {
 protected:
  void Start() {
    Zentri::RegisterScenes();
    std::string error;
    host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
    ASSERT_TRUE(StepUntil(
        [] {
          auto* menu = dynamic_cast<Zentri::GameStateMenu*>(State());
          auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
          auto* accounts = *AccountManager::instance;
          return menu && menu->IsReady() && catalogue && catalogue->workoutsLoaded && accounts &&
                 accounts->CurrentProfile();
        },
        60));
  }
  void Stop() {
    host->Shutdown();
    host.reset();
  }

  /// The environment panel when it shows.
  static engine::GameObject* Environments() {
    auto* menus = *Zentri::MenuChildSwitch::instance;
    auto* panel = menus ? menus->transform.Find("Panel_ENVIRONMENT") : nullptr;
    return panel && panel->gameObject.ActiveInHierarchy() ? &panel->gameObject : nullptr;
  }

  static Zentri::GameState* State() {
    auto* machine = *Zentri::GameStateManager::instance;
    return machine ? machine->activeState() : nullptr;
  }
  static std::string StateName() {
    auto* state = State();
    return state ? state->gameObject.name : "";
  }
  template <class F>
  bool StepUntil(F done, double seconds) {
    const double end = host->World().time.time + seconds;
    while (host->World().time.time < end) {
      if (!host->Step()) return false;
      if (done()) return true;
    }
    return false;
  }
  void StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
  }
  bool Reach(const std::string& name, double seconds) {
    return StepUntil([&] { return StateName() == name; }, seconds);
  }

  /// The menu panel driven by a T, selected as the menu's buttons select it.
  template <class T>
  T& ShowPanel(const std::string& name) {
    (*Zentri::MenuChildSwitch::instance)->Select(name);
    T* found = nullptr;
    for (auto* view : host->World().FindObjectsOfType<T>(true)) {
      if (view->gameObject.name == name) found = view;
    }
    EXPECT_TRUE(found) << name;
    EXPECT_TRUE(StepUntil([&] { return found && found->gameObject.ActiveInHierarchy(); }, 2));
    return *found;
  }
  /// The results panel that a class's results state shows.
  PostWorkoutStatsView* ResultsAfterClass() {
    for (auto* view : host->World().FindObjectsOfType<PostWorkoutStatsView>(true)) {
      const auto* parent = view->transform.Parent();
      if (parent && parent->gameObject.name == "GameStateExerciseResults") return view;
    }
    return nullptr;
  }

  void Look(const std::string& name) {
    const char* folder = std::getenv("KORDO_SCREENSHOTS");
    if (!folder) return;
    platform::Image image{1280, 720, host->Screenshot(1280, 720)};
    const auto png = platform::EncodePng(image);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.bytes.data()),
               static_cast<std::streamsize>(png.bytes.size()));
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
};

TEST_F(ResultsJourney, AClassChosenInTheBrowserShowsItsResultsNowAndAfterTheNextStart) {
  Start();
  StepFor(2);
  Look("home");
  auto* browser = &ShowPanel<WorkoutCategoryDetailsView>("Panel_CLASSES");
  ASSERT_TRUE(StepUntil([&] { return browser->currentListSize > 0; }, 5));
  StepFor(1.5);
  Look("browser-in-game");
  auto& tile = *browser->pageButtons.front();
  ASSERT_TRUE(tile.workout());
  const std::string name = tile.workout()->definition->workoutName;
  tile.gameObject.GetComponent<engine::Button>()->onClick.Invoke();
  auto* machine = *Zentri::GameStateManager::instance;
  EXPECT_EQ(machine->_nextGameState, "GameStateExercisePrepare");
  ASSERT_TRUE((*Zentri::CurrentWorkout::instance)->_workout);
  ASSERT_TRUE(StepUntil([] { return Environments() != nullptr; }, 2))
      << "the tile opens the environment panel";

  // The environment panel posts the state the tile named.
  Zentri::EventHub::InvokeString(machine->_nextGameState);
  ASSERT_TRUE(Reach("GameStateExercise", 15));
  const float length = (*Zentri::CurrentWorkout::instance)->_workout->definition->duration;
  ASSERT_TRUE(Reach("GameStateExerciseResults", length + 90));
  auto* results = ResultsAfterClass();
  ASSERT_TRUE(results);
  ASSERT_TRUE(StepUntil([&] { return results->gameObject.ActiveInHierarchy(); }, 2));
  StepFor(1.5);
  Look("results-after-class");
  ASSERT_TRUE(results->Showing());
  EXPECT_EQ(results->_ClassNameLabel->GetText(), name);
  const auto stored = (*AccountManager::instance)->CurrentProfile()->workoutResults.back();
  EXPECT_EQ(results->_ScoreLabel->GetText(), std::to_string(stored.kordo.score));
  EXPECT_FALSE(results->_TimeLabel->GetText().empty());

  // Continue leaves for the menu; the account is written at the switch.
  Zentri::EventHub::InvokeString("GameStateMenu");
  ASSERT_TRUE(Reach("GameStateMenu", 15));
  StepFor(1);
  Stop();

  Start();
  auto* menuResults = &ShowPanel<PostWorkoutStatsView>("Panel_RESULTS");
  ASSERT_TRUE(menuResults);
  StepFor(1.5);
  Look("results-next-start");
  ASSERT_TRUE(menuResults->Showing()) << "the result is still there after the next start";
  EXPECT_EQ(menuResults->_ClassNameLabel->GetText(), name);
  EXPECT_EQ(menuResults->_ScoreLabel->GetText(), std::to_string(stored.kordo.score));
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }
}

}  // namespace
}  // namespace kordo::testing

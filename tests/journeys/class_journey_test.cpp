// A shipped class played in the real game on the virtual clock with the scripted headset: from
// the menu through the get-ready texts, the trainer's introduction and the songs to the results,
// and left early at each of its moments. Every session that began leaves exactly one result in
// the profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/image/png.h"
#include "profiles/account/account_manager.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "scenes/scene_list.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hud_texts.h"
#include "session/counters/score.h"
#include "session/exercise/end_workout_button.h"
#include "session/exercise/game_state_exercise.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/stats/current_workout.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"
#include "ui/results/post_workout_stats_view.h"
#include "vr/pause/global_pause_controller.h"

namespace kordo::testing {
namespace {

using Vorta::GlobalPauseController;
using Zentri::Global;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::Profiles::AccountManager;

class ClassJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    Zentri::RegisterScenes();
    Open();
    if (HasFatalFailure()) return;
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](MoveCueControllerBase::MoveCueEvent event, Zentri::MusicActions::MoveAction) {
          if (event == MoveCueControllerBase::MoveCueEvent::spawned) ++spawned;
        });
    Global::Get<Zentri::BigText>()->_changedEvent.Add([this] {
      texts.push_back({host->World().time.time, Global::Get<Zentri::BigText>()->value()});
    });
  }

  /// Starts the game in the home and steps to the menu with the catalogue and the profile.
  void Open() {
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

  static Zentri::GameState* State() {
    auto* machine = *Zentri::GameStateManager::instance;
    return machine ? machine->activeState() : nullptr;
  }
  static std::string StateName() {
    auto* state = State();
    return state ? state->gameObject.name : "";
  }
  static Zentri::GameStateExercise* Exercise() {
    return dynamic_cast<Zentri::GameStateExercise*>(State());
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
  bool StepFor(double seconds) {
    return !StepUntil([] { return false; }, seconds);
  }
  bool Reach(const std::string& name, double seconds) {
    return StepUntil([&] { return StateName() == name; }, seconds);
  }

  /// Chooses the shortest class of the catalogue with at least `songs` songs, as the browser does.
  std::string Choose(std::size_t songs = 1) {
    auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
    for (auto& workout : *catalogue->workoutList) {
      if (!workout.songs || workout.songs->size() < songs) continue;
      (*Zentri::CurrentWorkout::instance)->SetWorkout(workout);
      return workout.workoutId().Text();
    }
    ADD_FAILURE() << "no class of " << songs << " songs";
    return {};
  }
  void Start() { Zentri::EventHub::InvokeString("GameStateExercisePrepare"); }

  const std::vector<Zentri::Profiles::WorkoutResults>& Results() {
    return (*AccountManager::instance)->CurrentProfile()->workoutResults;
  }

  void Look(const std::string& name) {
    const char* folder = std::getenv("KORDO_SCREENSHOTS");
    if (!folder) return;
    platform::Image image{960, 540, host->Screenshot(960, 540)};
    const auto png = platform::EncodePng(image);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.bytes.data()),
               static_cast<std::streamsize>(png.bytes.size()));
  }

  struct Text {
    double time;
    std::string key;
  };
  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
  int spawned = 0;
  std::vector<Text> texts;
};

TEST_F(ClassJourney, AShippedClassPlaysFromGetReadyToItsResultsAndIsStoredOnce) {
  const std::string id = Choose();
  Start();
  ASSERT_TRUE(
      StepUntil([] { return Global::Get<Zentri::BigText>()->value() == "LOADING_LOADINGUP"; }, 10));
  Look("class-get-ready");
  ASSERT_TRUE(Reach("GameStateExercise", 10));

  std::vector<Text> ready;
  for (const auto& text : texts) {
    if (!text.key.empty()) ready.push_back(text);
  }
  ASSERT_EQ(ready.size(), 3u);
  EXPECT_EQ(ready[0].key, "LOADING_GETREADY");
  EXPECT_EQ(ready[1].key, "LOADING_LOADINGUP");
  EXPECT_EQ(ready[2].key, "LOADING_LETSGO");
  EXPECT_NEAR(ready[1].time - ready[0].time, 1.0, 0.05);
  EXPECT_NEAR(ready[2].time - ready[1].time, 1.0, 0.05);
  EXPECT_FALSE(Global::Get<Zentri::BigText>()->IsEnabled()) << "the class clears the last text";

  auto* timer = Global::Get<Zentri::CountdownTimer>();
  const float length = timer->value();
  EXPECT_GT(length, 60) << "the clock counts the class down from its length";
  ASSERT_TRUE(StepUntil([] { return Exercise() && Exercise()->hasStarted; }, 60))
      << "the first song follows the introduction";
  ASSERT_TRUE(StepUntil([this] { return spawned > 4; }, 30));
  StepFor(4);
  Look("class-hud");
  EXPECT_LT(timer->value(), length);

  ASSERT_TRUE(Reach("GameStateExerciseResults", length + 60));
  StepFor(1);
  Look("class-results");
  EXPECT_LT(timer->value(), 1) << "the clock has run down with the music";
  ASSERT_EQ(Results().size(), 1u);
  const auto& result = Results().front();
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.workoutId, id);
  EXPECT_NEAR(result.duration, length, 60);
  int thrown = 0;
  for (const auto& entry : result.kordo.moveStats) thrown += entry.value._numGenerated;
  EXPECT_GT(thrown, 20);
  EXPECT_LE(thrown, spawned);

  auto* panel = host->World().FindObjectOfType<Zentri::Kordo::UI::PostWorkoutStatsView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Showing()) << "the results panel shows the class just played";
  EXPECT_EQ(panel->_ScoreLabel->GetText(), std::to_string(result.kordo.score));
  auto* next = Tools::Objects::FindChild(panel->gameObject, "Continue", true);
  ASSERT_NE(next, nullptr);
  next->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(Reach("GameStateMenu", 10));
  StepFor(1);
  EXPECT_FALSE(panel->gameObject.ActiveInHierarchy());
  EXPECT_EQ(Results().size(), 1u) << "a finished class is not stored again on leaving";
  EXPECT_EQ(Global::Get<Zentri::Score>()->value(), 0) << "leaving the results clears the counters";
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }

  // The result is still there on the next start.
  host->Shutdown();
  host.reset();
  Open();
  ASSERT_EQ(Results().size(), 1u);
  EXPECT_EQ(Results().front().workoutId, id);
}

TEST_F(ClassJourney, LeftAtAnyMomentEachSessionThatBeganLeavesOneUnfinishedResult) {
  const std::string id = Choose(2);
  auto& quit = host->World().CreateObject("QuitButton").AddComponent<Zentri::EndWorkoutButton>();
  struct Moment {
    const char* name;
    std::function<bool()> reached;
    bool begins;
  };
  const std::vector<Moment> moments = {
      {"get-ready", [] { return StateName() == "GameStateExercisePrepare"; }, false},
      {"introduction", [] { return Exercise() && !Exercise()->hasStarted; }, true},
      {"first song", [this] { return spawned > 3; }, true},
      {"between songs", [] { return Exercise() && Exercise()->currentSong == 1; }, true},
      {"last cue",
       [] {
         return Exercise() && Exercise()->currentSong == 1 &&
                Global::Get<Zentri::CountdownTimer>()->value() < 4;
       },
       true},
  };
  std::size_t expected = 0;
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    Choose(2);
    spawned = 0;
    Start();
    ASSERT_TRUE(StepUntil(moment.reached, 900));
    StepFor(0.5);
    GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
    StepFor(0.5);
    quit.EndWorkout();
    ASSERT_TRUE(Reach("GameStateMenu", 10));
    StepFor(1);
    if (moment.begins) ++expected;
    ASSERT_EQ(Results().size(), expected);
    if (moment.begins) {
      EXPECT_FALSE(Results().back().completed);
      EXPECT_EQ(Results().back().workoutId, id);
    }
  }

  // A restart leaves the running class for a fresh one of the same workout.
  Choose(2);
  spawned = 0;
  Start();
  ASSERT_TRUE(StepUntil([this] { return spawned > 3; }, 60));
  Start();
  ASSERT_TRUE(Reach("GameStateExercisePrepare", 5));
  EXPECT_EQ(Results().size(), expected + 1);
  ASSERT_TRUE(Reach("GameStateExercise", 10));
  EXPECT_EQ(Global::Get<Zentri::Score>()->value(), 0);
  EXPECT_EQ(Results().size(), expected + 1);
}

TEST_F(ClassJourney, APauseHoldsTheIntroductionAndThenTheClockCaloriesAndCues) {
  Choose();
  Start();
  ASSERT_TRUE(StepUntil([] { return Exercise() && !Exercise()->hasStarted; }, 10));
  StepFor(1);
  auto& intro = *Exercise()->introAudioSource;
  ASSERT_TRUE(intro.IsPlaying()) << "the trainer speaks before the first song";
  GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
  StepFor(0.2);
  const double spoken = intro.Time();
  StepFor(30);
  EXPECT_FALSE(intro.IsPlaying());
  EXPECT_EQ(intro.Time(), spoken);
  EXPECT_FALSE(Exercise()->hasStarted) << "no song starts while paused";
  GlobalPauseController::UnPause(GlobalPauseController::PlayerPaused);
  StepFor(0.5);
  EXPECT_TRUE(intro.IsPlaying());
  EXPECT_GT(intro.Time(), spoken);

  ASSERT_TRUE(StepUntil([this] { return spawned > 6; }, 60));
  auto* timer = Global::Get<Zentri::CountdownTimer>();
  auto* calories = Global::Get<Zentri::Calories>();
  EXPECT_TRUE(calories->IsCounting()) << "calories count from the first song";
  GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
  StepFor(0.1);
  const float clock = timer->value();
  const int thrown = spawned;
  const double counted = calories->_elapsedTime;
  StepFor(20);
  EXPECT_EQ(timer->value(), clock);
  EXPECT_EQ(spawned, thrown);
  EXPECT_EQ(calories->_elapsedTime, counted);
  GlobalPauseController::UnPause(GlobalPauseController::PlayerPaused);
  StepFor(5);
  EXPECT_LT(timer->value(), clock - 4);
  EXPECT_GT(spawned, thrown);
}

TEST_F(ClassJourney, MusicThatDoesNotLoadEndsTheClassAndKeepsWhatWasPlayed) {
  const std::string id = Choose();
  Zentri::Constants::instance->forceAudioFail = true;
  Start();
  ASSERT_TRUE(Reach("GameStateExercise", 10));
  ASSERT_TRUE(Reach("GameStateMenu", 60));
  StepFor(1);
  EXPECT_TRUE(log.Contains("Audio clip failed"));
  ASSERT_EQ(Results().size(), 1u) << "stored once, although the state is left after the exit";
  EXPECT_FALSE(Results().front().completed);
  EXPECT_EQ(Results().front().workoutId, id) << "under its own workout";
  EXPECT_EQ((*Zentri::CurrentWorkout::instance)->_workout, nullptr);
  EXPECT_EQ(Global::Get<Zentri::CountdownTimer>()->value(), 0);
}

}  // namespace
}  // namespace kordo::testing

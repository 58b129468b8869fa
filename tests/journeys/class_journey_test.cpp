// A shipped class played in the real game on the virtual clock with the scripted headset: from
// the menu through the get-ready texts, the trainer's introduction and the songs to the results,
// and left early at each of its moments. Every session that began leaves exactly one result in
// the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "platform/vr/scripted_runtime.h"
#include "profiles/account/account_manager.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "services/analytics/recording_provider.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hud_texts.h"
#include "session/counters/score.h"
#include "session/exercise/end_workout_button.h"
#include "session/exercise/game_state_exercise.h"
#include "session/states/environment_switch.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/stats/current_workout.h"
#include "ui/results/post_workout_stats_view.h"
#include "vr/pause/global_pause_controller.h"

namespace kordo::testing {
namespace {

using Vorta::GlobalPauseController;
using Zentri::Global;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::Profiles::AccountManager;

// Records what the tests compare against the stored results: cues spawned, texts shown with their
// times, and analytics events. The cue count runs on from class to class, so a test that plays
// several sets it back to zero before each.
class ClassJourney : public JourneyFromMenu {
 protected:
  void SetUp() override {
    JourneyFromMenu::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before the world is used.
    if (HasFatalFailure()) return;
    analytics = &RecordingProvider::Listen(World());
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](MoveCueControllerBase::MoveCueEvent event, Zentri::MusicActions::MoveAction) {
          if (event == MoveCueControllerBase::MoveCueEvent::spawned) ++spawned;
        });
    // Clearing the text is a change as well, so empty keys land in the list and readers have to
    // filter them.
    Global::Get<Zentri::BigText>()->_changedEvent.Add(
        [this] { texts.push_back({World().time.time, Global::Get<Zentri::BigText>()->value()}); });
  }

  // Null whenever another state is current, so it also serves as the test for being in a class.
  // Ask again after each step, because stepping can change the state.
  static Zentri::GameStateExercise* Exercise() {
    return dynamic_cast<Zentri::GameStateExercise*>(State());
  }

  bool StepFor(double seconds) { return player->Wait(seconds); }

  /// Chooses the shortest class of the catalogue with at least `songs` songs, as the browser does.
  std::string Choose(std::size_t songs = 1) {
    auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
    // The first match in list order wins. With `songs` at 2, a workout without a song list and one
    // with a single song are both passed over.
    for (auto& workout : *catalogue->workoutList) {
      if (!workout.songs || workout.songs->size() < songs) continue;
      (*Zentri::CurrentWorkout::instance)->SetWorkout(workout);
      return workout.workoutId().Text();
    }
    // This records a failure but does not stop the test; the empty id returned is what callers can
    // assert on.
    ADD_FAILURE() << "no class of " << songs << " songs";
    return {};
  }
  /// The gym, as the environment picker would choose it, then the prepare state.
  void Start() {
    if (auto* environments = *Zentri::EnvironmentSwitch::current) {
      environments->SelectWorkoutEnvironment(1);
    }
    // The same event serves from the menu and from within a running class, where it acts as a
    // restart.
    Zentri::EventHub::InvokeString("GameStateExercisePrepare");
  }

  // Refers to the live list of the current profile and dereferences that profile unchecked, so the
  // account has to be open.
  const std::vector<Zentri::Profiles::WorkoutResults>& Results() {
    return (*AccountManager::instance)->CurrentProfile()->workoutResults;
  }

  struct Text {
    double time;
    std::string key;
  };
  int spawned = 0;
  std::vector<Text> texts;
  RecordingProvider* analytics = nullptr;
};

TEST_F(ClassJourney, AShippedClassPlaysFromGetReadyToItsResultsAndIsStoredOnce) {
  const std::string id = Choose();
  Start();
  // Waits for the second of the three texts, so that the picture is taken in the middle of the
  // get-ready.
  ASSERT_TRUE(
      Until([] { return Global::Get<Zentri::BigText>()->value() == "LOADING_LOADINGUP"; }, 10));
  Look("class-get-ready");
  ASSERT_TRUE(Reach("GameStateExercise", 10));

  std::vector<Text> ready;
  for (const auto& text : texts) {
    if (!text.key.empty()) ready.push_back(text);
  }
  // Fatal, because the lines below index three entries. The texts are to follow one another one
  // virtual second apart, give or take 0.05.
  ASSERT_EQ(ready.size(), 3u);
  EXPECT_EQ(ready[0].key, "LOADING_GETREADY");
  EXPECT_EQ(ready[1].key, "LOADING_LOADINGUP");
  EXPECT_EQ(ready[2].key, "LOADING_LETSGO");
  EXPECT_NEAR(ready[1].time - ready[0].time, 1.0, 0.05);
  EXPECT_NEAR(ready[2].time - ready[1].time, 1.0, 0.05);
  EXPECT_FALSE(Global::Get<Zentri::BigText>()->IsEnabled()) << "the class clears the last text";

  auto* timer = Global::Get<Zentri::CountdownTimer>();
  // Read as the class state begins, before the clock has run down; it later sets both the time
  // limit and the expected duration.
  const float length = timer->value();
  EXPECT_GT(length, 60) << "the clock counts the class down from its length";
  ASSERT_TRUE(Until([] { return Exercise() && Exercise()->hasStarted; }, 60))
      << "the first song follows the introduction";
  ASSERT_TRUE(Until([this] { return spawned > 4; }, 30));
  StepFor(4);
  Look("class-hud");
  EXPECT_LT(timer->value(), length);

  // The limit is the class's own length plus a minute for what surrounds the music: a clock of 300
  // allows 360 seconds.
  ASSERT_TRUE(Reach("GameStateExerciseResults", length + 60));
  StepFor(1);
  Look("class-results");
  EXPECT_LT(timer->value(), 1) << "the clock has run down with the music";
  ASSERT_EQ(Results().size(), 1u);
  const auto& result = Results().front();
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.workoutId, id);
  EXPECT_NEAR(result.duration, length, 60);
  // Summed over all kinds of move. The upper bound is one-sided: the statistics may hold fewer
  // cues than were spawned, but not more.
  int thrown = 0;
  for (const auto& entry : result.kordo.moveStats) thrown += entry.value._numGenerated;
  EXPECT_GT(thrown, 20);
  EXPECT_LE(thrown, spawned);

  auto* panel = World().FindObjectOfType<Zentri::Kordo::UI::PostWorkoutStatsView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Showing()) << "the results panel shows the class just played";
  EXPECT_EQ(panel->_ScoreLabel->GetText(), std::to_string(result.kordo.score));
  auto* next = Tools::Objects::FindChild(panel->gameObject, "Continue", true);
  ASSERT_NE(next, nullptr);
  // Invoked directly, so this checks what the button does and not whether the laser can reach it.
  next->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(Reach("GameStateMenu", 10));
  StepFor(1);
  EXPECT_FALSE(panel->gameObject.ActiveInHierarchy());
  EXPECT_EQ(Results().size(), 1u) << "a finished class is not stored again on leaving";
  // A finished class counts as one start and one end; leaving its results must not add a quit.
  EXPECT_EQ(analytics->Count("class_start"), 1);
  EXPECT_EQ(analytics->Count("class_end"), 1);
  EXPECT_EQ(analytics->Count("class_quit"), 0);
  for (const auto& event : analytics->posted) {
    if (event.name.starts_with("class_")) {
      EXPECT_EQ(RecordingProvider::Text(event, "classId"), id) << event.name;
    }
  }
  EXPECT_EQ(Global::Get<Zentri::Score>()->value(), 0) << "leaving the results clears the counters";
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }

  // The result is still there on the next start.
  player->Quit();
  std::string error;
  // The new player opens on the same home directory, which is how it finds the profile the first
  // one left there.
  player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
  ASSERT_TRUE(player) << error;
  ToMenu();
  ASSERT_EQ(Results().size(), 1u);
  EXPECT_EQ(Results().front().workoutId, id);
}

TEST_F(ClassJourney, LeftAtAnyMomentEachSessionThatBeganLeavesOneUnfinishedResult) {
  const std::string id = Choose(2);
  ASSERT_FALSE(id.empty());
  // One button serves all the rounds; each calls its EndWorkout directly instead of clicking
  // through the pause menu.
  auto& quit = World().CreateObject("QuitButton").AddComponent<Zentri::EndWorkoutButton>();
  // A point at which to quit: `reached` is polled until it holds, and `begins` tells whether a
  // session has begun by then and so must leave a result.
  struct Moment {
    const char* name;
    std::function<bool()> reached;
    bool begins;
  };
  // Songs are counted from zero, so `currentSong == 1` is the second one, which is why the class
  // chosen needs at least two songs.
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
  // Grows only for moments that begin a session. Of the five, the get-ready does not, so the loop
  // ends with four results but five reported quits.
  std::size_t expected = 0;
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    Choose(2);
    spawned = 0;
    Start();
    ASSERT_TRUE(Until(moment.reached, 900));
    StepFor(0.5);
    // The class is quit while paused, with half a second on either side for the state and the
    // pause to settle.
    GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
    StepFor(0.5);
    quit.EndWorkout();
    ASSERT_TRUE(Reach("GameStateMenu", 10));
    StepFor(1);
    if (moment.begins) ++expected;
    // Fatal, so that a missing result cannot reach the `back()` calls below or shift the count of
    // every later round.
    ASSERT_EQ(Results().size(), expected);
    if (moment.begins) {
      EXPECT_FALSE(Results().back().completed);
      EXPECT_EQ(Results().back().workoutId, id);
    }
  }

  EXPECT_EQ(analytics->Count("class_quit"), static_cast<int>(moments.size()))
      << "each quit is reported once, whether or not its class had begun";
  EXPECT_EQ(analytics->Count("class_end"), 0);

  // A restart leaves the running class for a fresh one of the same workout.
  Choose(2);
  spawned = 0;
  // The first Start here begins a class; the second, once cues are flying, interrupts it.
  Start();
  ASSERT_TRUE(Until([this] { return spawned > 3; }, 60));
  Start();
  ASSERT_TRUE(Reach("GameStateExercisePrepare", 5));
  // The interrupted class is stored by the time the prepare state is reached. The same count is
  // checked again once the new class runs, so that its beginning adds no second result.
  EXPECT_EQ(Results().size(), expected + 1);
  ASSERT_TRUE(Reach("GameStateExercise", 10));
  EXPECT_EQ(Global::Get<Zentri::Score>()->value(), 0);
  EXPECT_EQ(Results().size(), expected + 1);
}

// Pauses twice, because different things must stand still: first the trainer's voice, before any
// song, then the clock, calories and cues during the songs.
TEST_F(ClassJourney, APauseHoldsTheIntroductionAndThenTheClockCaloriesAndCues) {
  ASSERT_FALSE(Choose().empty());
  Start();
  ASSERT_TRUE(Until([] { return Exercise() && !Exercise()->hasStarted; }, 10));
  StepFor(1);
  // The second just stepped could have ended the state, so the pointer is checked before its audio
  // source is taken by reference.
  ASSERT_NE(Exercise(), nullptr);
  auto& intro = *Exercise()->introAudioSource;
  ASSERT_TRUE(intro.IsPlaying()) << "the trainer speaks before the first song";
  GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
  // The pause gets a moment to take hold before the position is read; after that it must not move
  // at all, hence the exact comparison.
  StepFor(0.2);
  EXPECT_EQ(analytics->Count("class_paused"), 1);
  const double spoken = intro.Time();
  StepFor(30);
  EXPECT_FALSE(intro.IsPlaying());
  EXPECT_EQ(intro.Time(), spoken);
  EXPECT_FALSE(Exercise()->hasStarted) << "no song starts while paused";
  GlobalPauseController::UnPause(GlobalPauseController::PlayerPaused);
  StepFor(0.5);
  EXPECT_TRUE(intro.IsPlaying());
  EXPECT_GT(intro.Time(), spoken);

  ASSERT_TRUE(Until([this] { return spawned > 6; }, 60));
  auto* timer = Global::Get<Zentri::CountdownTimer>();
  auto* calories = Global::Get<Zentri::Calories>();
  EXPECT_TRUE(calories->IsCounting()) << "calories count from the first song";
  // The cues in flight halt out of sight, so that nothing shines through the pause menu.
  const auto cuesShown = [] {
    int shown = 0;
    for (const auto& cue : (*Zentri::Kordo::MoveCueFactoryKordo::instance)->_activeMoveCues) {
      for (auto* r : cue->gameObject.GetComponentsInChildren<engine::MeshRenderer>(false)) {
        shown += r->IsEnabled() ? 1 : 0;
      }
    }
    return shown;
  };
  const int inSight = cuesShown();
  EXPECT_GT(inSight, 0);
  GlobalPauseController::Pause(GlobalPauseController::PlayerPaused);
  StepFor(0.1);
  EXPECT_EQ(cuesShown(), 0);
  // Taken a tenth of a second into the pause. Twenty more seconds must then change none of the
  // three values, not even slightly.
  const float clock = timer->value();
  const int thrown = spawned;
  const double counted = calories->_elapsedTime;
  StepFor(20);
  EXPECT_EQ(timer->value(), clock);
  EXPECT_EQ(spawned, thrown);
  EXPECT_EQ(calories->_elapsedTime, counted);
  GlobalPauseController::UnPause(GlobalPauseController::PlayerPaused);
  StepFor(0.05);
  // At least as many, not exactly as many, since a new cue may appear in the 0.05 s since
  // resuming.
  EXPECT_GE(cuesShown(), inSight) << "and show again where they halted";
  StepFor(5);
  // About five seconds have run since the pause ended, so asking for a drop of more than four
  // leaves one second of slack.
  EXPECT_LT(timer->value(), clock - 4);
  EXPECT_GT(spawned, thrown);
}

// A decoded song is tens of megabytes: the songs library keeps none for a class that was left,
// and the trainer's introduction, decoded afresh for each class, goes with its class.
TEST_F(ClassJourney, AClassLeftInItsSongsLetsGoOfThemEveryTime) {
  auto& quit = World().CreateObject("QuitButton").AddComponent<Zentri::EndWorkoutButton>();
  // Counts every audio clip among the world's assets, whatever it belongs to, so the number need
  // not be zero in the menu.
  const auto clips = [this] {
    return std::ranges::count_if(World().Assets(), [](const auto& asset) {
      return dynamic_cast<const engine::AudioClip*>(asset.get()) != nullptr;
    });
  };
  std::vector<int> after;
  std::vector<std::ptrdiff_t> clipsAfter;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Choose(2);
    // Without this, the wait for cues would be met at once from the second round on by those of
    // the round before.
    spawned = 0;
    Start();
    // The introduction's clip has to be seen loaded in each round; otherwise an unchanged clip
    // count at the end would say nothing about its release.
    ASSERT_TRUE(Until([] { return Exercise() && Exercise()->introAudioSource->clip; }, 60))
        << "the class begins with its introduction";
    ASSERT_TRUE(Until([this] { return spawned > 3; }, 900));
    EXPECT_GT(SongsHeld(), 0) << "the class plays a decoded song";
    quit.EndWorkout();
    ASSERT_TRUE(Reach("GameStateMenu", 10));
    StepFor(1);
    after.push_back(SongsHeld());
    clipsAfter.push_back(clips());
  }
  EXPECT_EQ(after, std::vector<int>(3, 0));
  // Each round is compared with the first, not with zero. Clips loaded once and kept are allowed,
  // while one left behind per class is not: 5, 5, 5 passes and 5, 6, 7 fails.
  EXPECT_EQ(clipsAfter, std::vector<std::ptrdiff_t>(3, clipsAfter.front()));
}

// The change of surroundings loads the chosen class's first song; a class quit in its get-ready,
// before it plays, lets go of it too, so that classes given up one after another pile up none.
TEST_F(ClassJourney, AClassQuitInItsGetReadyLetsGoOfTheSongLoadedForIt) {
  auto& quit = World().CreateObject("QuitButton").AddComponent<Zentri::EndWorkoutButton>();
  // Reaching the menu state is not enough: the surroundings may still be changing, and the songs
  // are counted only once that has finished.
  const auto settled = [] {
    auto* places = *Zentri::EnvironmentManager::instance;
    return MenuReady() && places && places->isReady();
  };
  std::vector<int> after;
  // Asking for one, two and then three songs lets the rounds pick different classes where the
  // catalogue has them, so a song kept from each would add up.
  for (std::size_t songs = 1; songs <= 3; ++songs) {
    SCOPED_TRACE(songs);
    Choose(songs);
    Start();
    ASSERT_TRUE(Reach("GameStateExercisePrepare", 10));
    ASSERT_TRUE(Until([] { return SongsHeld() > 0; }, 30)) << "the first song is loaded ahead";
    // Confirms that the class is still in its get-ready after the wait for the song; a quit from
    // the class itself would test a different path.
    ASSERT_EQ(StateName(), "GameStateExercisePrepare");
    quit.EndWorkout();
    ASSERT_TRUE(Reach("GameStateMenu", 10));
    ASSERT_TRUE(Until(settled, 30));
    after.push_back(SongsHeld());
  }
  EXPECT_EQ(after, std::vector<int>(3, 0));
}

// The headset taken off as a paused class is quit pauses the game again on its way out; the
// lobby ends that pause, so the menu takes the laser and the next class runs.
TEST_F(ClassJourney, AQuitAsTheHeadsetComesOffLeavesNoPauseBehind) {
  // Unlike the tests above, this one goes through the player's own controls: the back button for
  // the pause menu, then a click on its quit button.
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(5));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  // Raised before waiting for the menu, so that the event arrives while the quit is still under
  // way.
  player->Host().Scripted()->Raise(platform::VrEvent::HeadsetRemoved);
  ASSERT_TRUE(player->UntilState("GameStateMenu", 60)) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  for (const auto& control : player->Controls()) {
    EXPECT_NE(control.name, "QuitButton") << "the pause menu stays with the class";
  }
  player->Host().Scripted()->Raise(platform::VrEvent::HeadsetMounted);
  ASSERT_TRUE(player->Wait(3));
  EXPECT_FALSE(Vorta::GlobalPauseController::IsPaused());
  // A leftover pause could also show only later, so a second class has to reach its exercise
  // state.
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  EXPECT_TRUE(player->UntilState("GameStateExercise", 30)) << player->Failure();
}

// The dashboard brought up as the class's room fades in pauses the class once the view has
// cleared, and its pause menu is there when the dashboard goes.
TEST_F(ClassJourney, TheDashboardShownAsTheRoomFadesInPausesTheClass) {
  ASSERT_FALSE(Choose().empty());
  Start();
  // Holds only while the view is clearing in a place other than environment 0, so a fade in before
  // the change to the class's room does not count.
  const auto fadingIn = [] {
    auto* fade = *Zentri::ScreenFade::instance;
    return fade && fade->isFading() &&
           *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::fadeIn &&
           (*Zentri::EnvironmentSwitch::current)->CurrentEnvironment() != 0;
  };
  ASSERT_TRUE(Until(fadingIn, 30));
  auto& headset = *player->Host().Scripted();
  headset.Raise(platform::VrEvent::OverlayShown);
  ASSERT_TRUE(Frames(2));
  // The event needs frames to be handled, and the fade must still be running after them; otherwise
  // the dashboard would have come to a clear view and the case would not be tested.
  ASSERT_TRUE(fadingIn()) << "the dashboard came after the fade";
  ASSERT_TRUE(Until([] { return !(*Zentri::ScreenFade::instance)->isFading(); }, 10));
  ASSERT_TRUE(StepFor(2));
  EXPECT_TRUE(GlobalPauseController::IsPaused());
  // Hiding the dashboard must not lift the pause by itself, so the pause is checked both before
  // and after.
  headset.Raise(platform::VrEvent::OverlayHidden);
  ASSERT_TRUE(StepFor(2));
  EXPECT_TRUE(GlobalPauseController::IsPaused()) << "until the player resumes";
  bool menu = false;
  for (const auto& control : player->Controls()) menu |= control.name == "QuitButton";
  EXPECT_TRUE(menu) << "the pause menu shows";
}

TEST_F(ClassJourney, MusicThatDoesNotLoadEndsTheClassAndKeepsWhatWasPlayed) {
  const std::string id = Choose();
  ASSERT_FALSE(id.empty());
  // Set before the class is prepared, so that its songs already fail when they are first loaded.
  Zentri::Constants::instance->forceAudioFail = true;
  Start();
  ASSERT_TRUE(Reach("GameStateExercise", 10));
  // Nothing here asks to quit; the class has to find its own way back to the menu when the music
  // fails.
  ASSERT_TRUE(Reach("GameStateMenu", 60));
  StepFor(1);
  EXPECT_TRUE(log.Contains("Audio clip failed"));
  ASSERT_EQ(Results().size(), 1u) << "stored once, although the state is left after the exit";
  EXPECT_FALSE(Results().front().completed);
  EXPECT_EQ(Results().front().workoutId, id) << "under its own workout";
  EXPECT_EQ((*Zentri::CurrentWorkout::instance)->_workout, nullptr);
  EXPECT_EQ(Global::Get<Zentri::CountdownTimer>()->value(), 0);
  // The missing music was reported as the errors it is; nothing else may have gone wrong.
  std::erase_if(log.lines, [](const LogCapture::Line& line) {
    return line.message.find("Audio clip failed") != std::string::npos ||
           line.message.find("Preload failed") != std::string::npos;
  });
}

/// With the test switch on, preparing a class reports one exception, as a real fault would be
/// reported to the error log, and the class still begins.
class ClassJourneyWithTestException : public ClassJourney {
 protected:
  std::vector<SetOption> Sets() const override {
    // The switch is given by name alone, without a value.
    return {{"exceptNowTheresAnError", std::nullopt}};
  }
};

TEST_F(ClassJourneyWithTestException, PreparingAClassReportsItAndTheClassGoesOn) {
  Choose();
  Start();
  ASSERT_TRUE(Reach("GameStateExercise", 10));
  // `erase_if` returns how many lines it removed, so one call both takes the expected exception
  // out of the log and counts it. Two reports would fail as surely as none.
  const auto reported = std::erase_if(log.lines, [](const LogCapture::Line& line) {
    return line.type == platform::LogType::Exception &&
           line.message.find("Test exception thrown!") != std::string::npos;
  });
  EXPECT_EQ(reported, 1u);
}

}  // namespace
}  // namespace kordo::testing

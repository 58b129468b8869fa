// The robot on the real menus, on the virtual clock: each task, asked for by its setting, presses
// the menu's own controls, and the play task boxes a whole class by hitting its cues.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tools/png_files.h"
#include "core/tools/system_time.h"
#include "debug/robot/robo_task.h"
#include "debug/tools/beat_marker.h"
#include "debug/tools/screen_capture.h"
#include "debug/tools/stats_tester.h"
#include "engine/render/camera.h"
#include "journeys/journey_fixture.h"
#include "platform/files/file_system.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/history/save_file_stats.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;
using Zentri::Robot::RoboTask;

// Opens the game with a robot task or the debug scene named in its settings, then watches from
// outside. For the robot, Start stores the task's name and opens the game, Sets passes the name
// on, and the tests poll the task's step and the game's state until a time limit. The debug tests
// begin at the menu instead and call the screenshot camera, the stats faker and the beat marker
// directly, checking what each leaves on disk, in the history or in its own state.
class RobotJourney : public Journey {
 protected:
  std::vector<SetOption> Sets() const override { return {{"robot", std::string(task_)}}; }
  // Empty on purpose of the order: the task must be known before the game opens, so there is no
  // player until a test calls Start.
  void SetUp() override {}
  void Start(const char* task) {
    task_ = task;
    // The running game goes before the next one opens; a test may call Start twice.
    player.reset();
    Open();
  }
  RoboTask* Task() { return World().FindObjectOfType<RoboTask>(); }
  // False while no task exists yet, so it can be polled from the moment the game opens.
  bool TaskAt(const std::string& step) {
    auto* task = Task();
    return task && task->step == step;
  }

 private:
  // Only the pointer is kept, so the name must outlive the game's opening; the callers pass string
  // literals.
  const char* task_ = "";
};

struct MenuCase {
  const char* task;
  /// What shows once the task is done; empty: only the home panel.
  const char* shown;
  // The exact number of controls pressed; one press more or less fails the case.
  int presses;
};

class RobotMenuJourney : public RobotJourney, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(RobotMenuJourney, PressesItsWayThere) {
  const auto& c = GetParam();
  Start(c.task);
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(Until([&] { return TaskAt("done"); }, 60)) << (Task() ? Task()->step : "no task");
  // Task() needs no null check here, as the wait above ended on a task that was found at "done".
  EXPECT_EQ(Task()->presses, c.presses);
  ASSERT_TRUE(Frames(10));
  if (*c.shown) {
    EXPECT_TRUE(Shown(std::string("MainMenu/") + c.shown)) << c.shown;
    EXPECT_FALSE(Shown("MainMenu/Panel_HOME"));
  } else {
    EXPECT_TRUE(Shown("MainMenu/Panel_HOME"));
  }
  Look(std::string("robot-") + c.task);
}

// The last argument names each case after its task, as in
// Tasks/RobotMenuJourney.PressesItsWayThere/RoboTaskSettings. The names must therefore be unique
// and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Tasks, RobotMenuJourney,
                         ::testing::Values(MenuCase{"RoboTaskSettings", "", 0},
                                           MenuCase{"RoboTaskUserStats", "Panel_STATS", 2},
                                           MenuCase{"RoboTaskGotoLeaderboards",
                                                    "Panel_LEADERBOARDS", 3}),
                         [](const auto& info) { return std::string(info.param.task); });

TEST_F(RobotJourney, TutorialTaskStartsTheTutorial) {
  Start("RoboTaskTutorial");
  ASSERT_TRUE(Reach("GameStateTutorial_original", 120)) << StateName();
  EXPECT_EQ(Task()->presses, 1);
}

TEST_F(RobotJourney, TrainingTaskTrainsToThePlayersMusic) {
  // The player makes a playlist to train to, as a new installation has none; then the robot
  // takes the game over from the menu.
  Start("");
  // This training only leaves the playlist behind; the next Start drops this player and opens the
  // game anew, so the playlist has to survive that.
  ASSERT_TRUE(player->StartTraining()) << player->Failure();
  Start("RoboTaskTraining");
  ASSERT_TRUE(Reach("GameStateTraining", 120)) << (Task() ? Task()->step : "no task");
  ASSERT_TRUE(Until([&] { return TaskAt("hit loop"); }, 30)) << Task()->step;
  EXPECT_GE(Task()->presses, 5) << "My music, Train, Choose room, the room, Start";
  // Ten hits prove that the loop works, so the test need not wait for the training to end.
  ASSERT_TRUE(Until([&] { return player->CurrentStatus().hit >= 10; }, 120));
  Look("robot-training");
}

TEST_F(RobotJourney, PlayTaskBoxesAClassToItsEnd) {
  Start("RoboTaskPlayWorkouts");
  ASSERT_TRUE(Reach("GameStateExercise", 120)) << StateName();
  ASSERT_TRUE(Reach("GameStateExerciseResults", 900)) << StateName();
  const auto status = player->CurrentStatus();
  Look("robot-play-results");
  EXPECT_GT(status.hit, 0);
  // The robot takes nine in ten of the cues it may hit, and leaves every dodge to the player.
  EXPECT_GT(status.hit, status.spawned / 2);
  // Both bounds are strict: of 200 cues spawned, 101 to 199 hits pass.
  EXPECT_LT(status.hit, status.spawned);
  const auto& results = (*AccountManager::instance)->CurrentProfile()->workoutResults;
  // Stops the test here when there is no result, since back() on an empty list is undefined.
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().completed);
  EXPECT_GT(results.back().kordo.score, 0);
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

// The menu is already reached when a test body starts, with the debug scene asked for by its
// setting.
class DebugToolsJourney : public JourneyFromMenu {
 protected:
  std::vector<SetOption> Sets() const override { return {{"debugScene", "DebugTools"}}; }
};

TEST_F(DebugToolsJourney, TheScreenshotCameraSavesAPictureOrSaysWhyNot) {
  using Zentri::Robot::ScreenCapture;
  ASSERT_TRUE(Until([] { return *ScreenCapture::instance != nullptr; }, 10));
  auto& capture = **ScreenCapture::instance;
  EXPECT_FALSE(capture.captureCamera->IsEnabled()) << "off but while capturing";

  // The folder is made on the first capture.
  capture.folder = home.Path() / "Pictures" / "Kordo";
  const auto saved = capture.SaveScreenShot();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->parent_path(), capture.folder);
  // rfind from position 0 can match only at the start, so this tests for a prefix: a name with
  // "kordo_" further in gives npos.
  EXPECT_EQ(saved->filename().string().rfind("kordo_", 0), 0u) << *saved;
  const auto picture = Util::LoadPNG(saved->string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), ScreenCapture::kWidth);
  EXPECT_EQ(picture->Height(), ScreenCapture::kHeight);
  EXPECT_FALSE(capture.captureCamera->IsEnabled());
  // Keeps a copy for viewing when the variable is set. The folder must exist, or copy_file throws;
  // a copy from an earlier run is replaced.
  if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
    std::filesystem::copy_file(*saved, std::filesystem::path(folder) / "debug-tools-capture.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_GT(Look("debug-tools-menu"), 10) << "the game still draws as before";

  // A file where the folder should be: nothing is saved, and the log says why.
  ASSERT_TRUE(platform::WriteFileAtomic(home.Path() / "blocked", "x"));
  capture.folder = home.Path() / "blocked" / "Kordo";
  EXPECT_FALSE(capture.SaveScreenShot());
  // Counts the expected error and takes it out of the log in one step. Exactly one is allowed, so
  // a failure reported twice fails the test.
  const auto errors = std::erase_if(log.lines, [](const auto& line) {
    return line.type == platform::LogType::Error &&
           line.message.find("Cannot save the screenshot") != std::string::npos;
  });
  EXPECT_EQ(errors, 1u);
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

TEST_F(DebugToolsJourney, TheStatsFakerFillsTheHistoryAndSavesIt) {
  auto* tester = World().FindObjectOfType<Zentri::Robot::StatsTester>();
  ASSERT_NE(tester, nullptr);
  auto* history = (*Zentri::Profiles::KordoUser::instance)->StatsData();
  ASSERT_NE(history, nullptr);
  const int before = history->Data()._totalCaloriesBurnt;
  const auto now = ::Tools::SystemTime::Now();
  // The sessions are random, but their calories must add up to exactly 1000, as the next check
  // shows; they are asked for over the 21 days up to now.
  EXPECT_GT(tester->AddRandomSessionsForCalories(1000, now - std::chrono::hours(24 * 21), now), 0);
  EXPECT_EQ(history->Data()._totalCaloriesBurnt, before + 1000);
  // The file is looked for only once the history is back at Ready.
  ASSERT_TRUE(
      Until([&] { return history->state() == Zentri::Profiles::SaveFileStats::State::Ready; }, 10));
  EXPECT_TRUE(platform::IsFile(home.Path() / "data" / "userstats.inf"));
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

TEST_F(DebugToolsJourney, TheBeatMarkerFlashesAndFadesWithinItsTime) {
  auto* marker = World().FindObjectOfType<Zentri::Robot::DebugBeatMarker>();
  ASSERT_NE(marker, nullptr);
  using State = Zentri::Robot::DebugBeatMarker::State;
  EXPECT_EQ(marker->_state, State::Idle);
  EXPECT_EQ(marker->Alpha(), 0);

  marker->SwitchOn();
  ASSERT_TRUE(player->Wait(0.1));
  EXPECT_EQ(marker->_state, State::SwitchedOn);
  // 0.1 s into a 0.5 s fade leaves about 1 - 0.1 / 0.5 = 0.8; the tolerance allows for the wait
  // not ending on the exact moment.
  EXPECT_NEAR(marker->Alpha(), 0.8f, 0.03f);
  // Uses the marker's own clock, so this comparison does not depend on the length of a frame.
  EXPECT_FLOAT_EQ(marker->Alpha(), Zentri::Robot::BeatMarkerAlpha(marker->_timeSinceSwitch, 0.5f));
  // 0.6 s have now passed since SwitchOn, more than the 0.5 s of the fade, so the marker must have
  // gone idle by itself.
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_EQ(marker->_state, State::Idle);
  EXPECT_LT(marker->Alpha(), 0.05f);

  marker->SwitchOn();
  // No time passes between the two calls: SetIdle must end a flash at once and bring the alpha to
  // exactly 0, not just near it.
  marker->SetIdle();
  EXPECT_EQ(marker->_state, State::Idle);
  EXPECT_EQ(marker->Alpha(), 0);
}

}  // namespace
}  // namespace kordo::testing

// The robot on the real menus, on the virtual clock: each task, asked for by its setting, presses
// the menu's own controls, and the play task boxes a whole class by hitting its cues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/robot/robo_task.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;
using Zentri::Robot::RoboTask;

class RobotJourney : public Journey {
 protected:
  std::vector<SetOption> Sets() const override { return {{"robot", std::string(task_)}}; }
  void SetUp() override {}
  void Start(const char* task) {
    task_ = task;
    Open();
  }
  RoboTask* Task() { return World().FindObjectOfType<RoboTask>(); }
  bool TaskAt(const std::string& step) {
    auto* task = Task();
    return task && task->step == step;
  }

 private:
  const char* task_ = "";
};

struct MenuCase {
  const char* task;
  /// What shows once the task is done; empty: only the home panel.
  const char* shown;
  int presses;
};

class RobotMenuJourney : public RobotJourney, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(RobotMenuJourney, PressesItsWayThere) {
  const auto& c = GetParam();
  Start(c.task);
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(Until([&] { return TaskAt("done"); }, 60)) << (Task() ? Task()->step : "no task");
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

TEST_F(RobotJourney, TrainingTaskStopsWithoutATrainingMenu) {
  // The environment's Start is on the menu but never shows without training: waiting for it
  // would hold the robot for ever.
  Start("RoboTaskTraining");
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(Until([&] { return TaskAt("done"); }, 30));
  EXPECT_EQ(Task()->presses, 0);
  EXPECT_TRUE(Shown("MainMenu/Panel_HOME"));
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
  EXPECT_LT(status.hit, status.spawned);
  const auto& results = (*AccountManager::instance)->CurrentProfile()->workoutResults;
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().completed);
  EXPECT_GT(results.back().kordo.score, 0);
}

}  // namespace
}  // namespace kordo::testing

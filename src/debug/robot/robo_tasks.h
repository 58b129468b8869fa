// The robot's tasks, each a fixed script of presses on the menus. The menu tasks end after their
// last press; the two play tasks go on hitting cues until their scene goes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "debug/robot/robo_task.h"

namespace Zentri::Robot {

/// Presses the opening disclaimer away.
class RoboTaskSettings : public RoboTask {
 public:
  void Init() override {}
  engine::Routine Run() override;
};

class RoboTaskGotoLeaderboards : public RoboTask {
 public:
  void Init() override {}
  engine::Routine Run() override;
};

class RoboTaskTutorial : public RoboTask {
 public:
  void Init() override {}
  engine::Routine Run() override;
};

class RoboTaskUserStats : public RoboTask {
 public:
  void Init() override {}
  engine::Routine Run() override;
};

/// Opens training, picks the music and starts it, then hits every cue but the dodges.
class RoboTaskTraining : public RoboTask {
 public:
  int hitChance = 100;
  void Init() override;
  engine::Routine Run() override;
};

/// Opens the class list, starts one of the test workouts and hits its cues, dodges and stance
/// changes aside, with a message for every hit.
class RoboTaskPlayWorkouts : public RoboTask {
 public:
  /// The classes to play, by name; the one at `_numRuns` (modulo their count) is played.
  std::vector<std::string> _testWorkouts;
  int hitChance = 100;
  int _numRuns = 0;

  void Init() override;
  engine::Routine Run() override;
  /// The test workout that the next run plays; empty without any.
  std::string NextTestWorkout() const;
};

/// Every task's name, as `--set robot=NAME` takes it.
inline constexpr std::array<std::string_view, 6> kRoboTaskNames = {
    "RoboTaskSettings",  "RoboTaskGotoLeaderboards", "RoboTaskTutorial",
    "RoboTaskUserStats", "RoboTaskTraining",         "RoboTaskPlayWorkouts"};

/// The name that the class tiles show for the class of that name: the older registry's workout
/// first, else the catalogue's; empty when neither knows it.
std::string ClassTileName(const std::string& wanted);

/// Adds the task of that name to `object`; null for a name that is no task.
RoboTask* AddRoboTask(engine::GameObject& object, std::string_view name);

}  // namespace Zentri::Robot

// The robot's scene: with `--set robot=TASK` it loads once the menu stands, binds the robot's
// buttons to the menu's own controls and runs that task.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace Zentri::Robot {

inline constexpr const char* kRobotScene = "RoboUser";

void BuildRobotScene(engine::Scene& scene);

/// In the main scene: once the menu stands, loads the robot's scene when a task is asked for
/// and the developers' scenes that are asked for.
class DebugStarter : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine WaitAndLoad();
};

}  // namespace Zentri::Robot

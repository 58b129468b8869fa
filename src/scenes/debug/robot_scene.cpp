#include "scenes/debug/robot_scene.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_playlist.h"
#include "debug/debug_launch.h"
#include "debug/robot/robo_tasks.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "platform/log/log.h"
#include "scenes/debug/debug_scenes.h"
#include "scenes/menus/class_browser_panel.h"
#include "scenes/menus/home_panel.h"
#include "session/environments/environment_picker.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/setup_manager_quest.h"

namespace Zentri::Robot {

namespace {

constexpr int kPlayHitChance = 90;

engine::Transform* FindNamed(engine::Transform& root, std::string_view name) {
  if (root.gameObject.name == name) return &root;
  for (auto* child : root.Children()) {
    if (auto* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

using Finder = RoboControl::Finder;

/// The button of that name on the main menu, found when asked.
Finder Named(std::string name) {
  return [name]() -> engine::Selectable* {
    auto* menu = engine::World::Current().Find("MainMenu");
    auto* found = menu ? FindNamed(menu->transform, name) : nullptr;
    return found ? found->gameObject.GetComponent<engine::Button>() : nullptr;
  };
}

/// The presses that reach a control, or none when the menu lacks one of them.
RoboControl Route(std::initializer_list<Finder> presses) {
  RoboControl control;
  for (const auto& press : presses) {
    if (!press || !press()) return {};
    control.presses.push_back(press);
  }
  return control;
}

Finder HomeClasses() {
  return []() -> engine::Selectable* {
    auto* home = engine::World::Current().FindObjectOfType<HomeView>(true);
    return home ? home->classes.Get() : nullptr;
  };
}

/// The first room the picker offers: its tiles are made when it opens.
Finder FirstRoom() {
  return []() -> engine::Selectable* {
    for (auto* room : engine::World::Current().FindObjectsOfType<EnvironmentButton>()) {
      if (auto* button = room->gameObject.GetComponent<engine::Button>()) return button;
    }
    return nullptr;
  };
}

Finder StartClass() {
  return []() -> engine::Selectable* {
    auto* picker = engine::World::Current().FindObjectOfType<EnvironmentUISelector>(true);
    return picker ? picker->startButton.Get() : nullptr;
  };
}

void BindButtons(RoboButtons& buttons) {
  // The game opens with neither a disclaimer nor a first-start form: those stay empty. The
  // training menu's controls are found by their names once it has them.
  const auto stats = Named("StatsButton");
  buttons._workoutPanelButton = Route({HomeClasses()});
  buttons._statsButton = Route({HomeClasses(), stats});
  buttons._leaderboardButton = Route({HomeClasses(), stats, Named("LeaderboardButton")});
  buttons._tutorialButton = Route({Named("TutorialButton")});
  // The room is chosen, then confirmed: the picker's Start takes no press before.
  buttons._environmentOkButton.presses = {FirstRoom(), StartClass()};
  if (!StartClass()()) buttons._environmentOkButton = {};
  buttons._trainingButton = Route({Named("TrainingButton")});
  buttons._trainingMusicPickedButton = Route({Named("TrainingMusicPickedButton")});
  buttons._trainingStartButton = Route({Named("TrainingStartButton")});
  if (auto* menu = engine::World::Current().Find("MainMenu")) {
    if (auto* browser = FindNamed(menu->transform, Kit::kClassBrowserPanel)) {
      buttons._workoutMenuRoot = engine::Ref<engine::GameObject>(browser->gameObject);
    }
  }
}

}  // namespace

void BuildRobotScene(engine::Scene& /*scene*/) {
  auto& robot = engine::CreateObject("RoboUser");
  auto& buttons = robot.AddComponent<RoboButtons>();
  BindButtons(buttons);
  const auto& name = *DebugLaunch::robotTask;
  auto* task = AddRoboTask(robot, name);
  if (!task) {
    platform::Log::Error("Robot: there is no task called '{}'", name);
    return;
  }
  task->_buttons = buttons;
  if (auto* play = dynamic_cast<RoboTaskPlayWorkouts*>(task)) {
    play->hitChance = kPlayHitChance;
    // Every class of the catalogue, shortest first: the first run plays the shortest.
    if (auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
        catalogue && catalogue->workoutList) {
      for (const auto& workout : *catalogue->workoutList) {
        if (workout.definition) play->_testWorkouts.push_back(workout.definition->workoutName);
      }
    }
  }
  robot.AddComponent<RoboUser>()._activeTask = *task;
  platform::Log::Info("Robot: running {}", name);
}

void DebugStarter::Start() {
  StartRoutine(WaitAndLoad());
}

engine::Routine DebugStarter::WaitAndLoad() {
  if (DebugLaunch::robotTask->empty() && DebugLaunch::debugScene->empty()) co_return;
  co_await engine::Until([] {
    auto* machine = *GameStateManager::instance;
    auto* menu = machine ? dynamic_cast<GameStateMenu*>(machine->activeState()) : nullptr;
    auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
    return *Vorta::SetupManagerQuest::isComplete && menu && menu->IsReady() && catalogue &&
           catalogue->workoutsLoaded;
  });
  auto& world = engine::World::Current();
  for (const auto& name : DebugSceneList(*DebugLaunch::debugScene)) {
    if (!world.LoadSceneAsync(name))
      platform::Log::Error("There is no debug scene called '{}'", name);
  }
  if (!DebugLaunch::robotTask->empty()) world.LoadSceneAsync(kRobotScene);
}

}  // namespace Zentri::Robot

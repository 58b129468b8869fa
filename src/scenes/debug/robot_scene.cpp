#include "scenes/debug/robot_scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "ui/menu/environment_picker.h"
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

/// Every button of that name below `root`, in the order of the hierarchy.
void FindButtons(engine::Transform& root, std::string_view name,
                 std::vector<engine::Button*>& found) {
  if (root.gameObject.name == name) {
    if (auto* button = root.gameObject.GetComponent<engine::Button>()) found.push_back(button);
  }
  for (auto* child : root.Children()) FindButtons(*child, name, found);
}

/// The button of that name on the main menu, found when asked: the first that shows, else the
/// first at all (a list's rows share their names, and hidden ones stand ready for reuse).
Finder Named(std::string name) {
  return [name]() -> engine::Selectable* {
    auto* menu = engine::World::Current().Find("MainMenu");
    if (!menu) return nullptr;
    std::vector<engine::Button*> found;
    FindButtons(menu->transform, name, found);
    for (auto* button : found) {
      if (button->gameObject.ActiveInHierarchy()) return button;
    }
    return found.empty() ? nullptr : found.front();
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
  // The game opens with neither a disclaimer nor a first-start form: those stay empty.
  const auto stats = Named("StatsButton");
  buttons._workoutPanelButton = Route({HomeClasses()});
  buttons._statsButton = Route({HomeClasses(), stats});
  buttons._leaderboardButton = Route({HomeClasses(), stats, Named("LeaderboardButton")});
  buttons._tutorialButton = Route({Named("TutorialButton")});
  // The room is chosen, then confirmed: the picker's Start takes no press before.
  buttons._environmentOkButton.presses = {FirstRoom(), StartClass()};
  if (!StartClass()()) buttons._environmentOkButton = {};
  // Training: My music, Train on the selected playlist, then the room picker. The
  // playlists' rows come and go with the library, so those presses are looked for when due.
  buttons._trainingButton = Route({Named("TrainingButton")});
  buttons._trainingMusicPickedButton.presses = {Named("TrainingMusicPickedButton")};
  buttons._trainingStartButton.presses = {Named("TrainingStartButton")};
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

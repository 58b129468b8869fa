// The real game on the virtual clock, from the locker room to the gym by day and by night and
// back, through the environment manager as the game-state machine drives it; and the pause menu
// over a running session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "core/panels/menu_child_switch.h"
#include "core/tools/objects.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "platform/image/png.h"
#include "platform/vr/scripted_runtime.h"
#include "scenes/scene_list.h"
#include "session/environments/environment_manager.h"
#include "session/environments/environment_picker.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/stats/current_workout.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/startup/camera_rig_link.h"

namespace kordo::testing {
namespace {

using Zentri::EnvironmentManager;

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class GymJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    Zentri::RegisterScenes();
    std::string error;
    host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
    ASSERT_TRUE(StepUntil(
        [] {
          auto* machine = *Zentri::GameStateManager::instance;
          auto* menu =
              machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
          return menu && menu->IsReady() &&
                 *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
        },
        30));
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

  /// Mean brightness (0 to 255) of what the player sees; saved where KORDO_SCREENSHOTS is set.
  double Look(const std::string& name) {
    platform::Image image{kShotWidth, kShotHeight, host->Screenshot(kShotWidth, kShotHeight)};
    if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
      const auto png = platform::EncodePng(image);
      std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.bytes.data()),
                 static_cast<std::streamsize>(png.bytes.size()));
    }
    double sum = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      sum += (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3.0;
    }
    return sum / (image.rgba.size() / 4.0);
  }

  /// Switches as the state machine does on entering a workout state, and waits until the
  /// view has cleared.
  bool SwitchTo(int environment) {
    auto* manager = *EnvironmentManager::instance;
    if (!manager) return false;
    manager->SetEnvironment(environment);
    manager->ToEnvironment();
    return StepUntil(
        [] {
          return (*EnvironmentManager::instance)->isReady() &&
                 *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
        },
        15);
  }

  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : host->World().Scenes()) names.push_back(scene->Name());
    return names;
  }

  bool Loaded(const std::string& name) {
    for (const auto& scene : SceneNames()) {
      if (scene == name) return true;
    }
    return false;
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
};

TEST_F(GymJourney, FromTheLockerRoomToTheGymByDayAndByNightAndBack) {
  auto* manager = *EnvironmentManager::instance;
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->currentEnvironment(), EnvironmentManager::LockerRoom);
  auto& renderer = host->World().GetService<engine::Renderer>();

  const struct {
    int environment;
    const char* scene;
    const char* shot;
    double darkest, brightest;
  } rooms[] = {
      {EnvironmentManager::Gym, "DarAva_Android", "gym-day", 14, 120},
      {EnvironmentManager::PSVRGymNight, "DarAvaNight_Android", "gym-night", 5, 70},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.shot);
    ASSERT_TRUE(SwitchTo(room.environment));
    EXPECT_EQ(manager->currentEnvironment(), room.environment);
    EXPECT_TRUE(Loaded(room.scene));
    EXPECT_FALSE(Loaded("LockerRoom_Android")) << "one environment at a time";
    auto* rig = Vorta::CameraRigLink::Rig();
    ASSERT_NE(rig, nullptr);
    for (const auto& [side, yaw] : std::vector<std::pair<std::string, float>>{
             {"front", 0}, {"right", 60}, {"left", -60}, {"back", 180}}) {
      rig->SetRotation(engine::Euler(0, yaw, 0));
      const double brightness = Look(std::string(room.shot) + "-" + side);
      EXPECT_GT(brightness, room.darkest) << side << ": not a dark hole";
      EXPECT_LT(brightness, room.brightest) << side << ": dark and warm, not washed out";
      const auto* stats = renderer.StatsFor("CenterEyeAnchor");
      ASSERT_NE(stats, nullptr);
      EXPECT_LE(stats->drawCalls + stats->shadowDrawCalls, 120)
          << side << ": " << stats->drawCalls << " draws, " << stats->shadowDrawCalls
          << " shadow draws";
    }
    rig->SetRotation(engine::Euler(0, 0, 0));
  }

  manager->ToLobby();
  ASSERT_TRUE(StepUntil([&] { return manager->isReady(); }, 15));
  EXPECT_EQ(manager->currentEnvironment(), EnvironmentManager::LockerRoom);
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  EXPECT_FALSE(Loaded("DarAvaNight_Android"));
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Error) << line.message;
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }
}

TEST_F(GymJourney, AClassChosenInThePickerIsBoxedInTheGymAndBackOpensThePauseMenu) {
  // The class browser leaves the chosen class and its prepare state, then shows the picker.
  ASSERT_TRUE(StepUntil(
      [] {
        auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
        return catalogue && catalogue->workoutsLoaded && catalogue->workoutList &&
               !catalogue->workoutList->empty();
      },
      30));
  auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
  (*Zentri::CurrentWorkout::instance)->SetWorkout(catalogue->workoutList->front());
  (*Zentri::GameStateManager::instance)->_nextGameState = "GameStateExercisePrepare";
  auto* mainMenu = host->World().Find("MainMenu");
  ASSERT_NE(mainMenu, nullptr);
  auto* picker = ::Tools::Objects::FindChild(*mainMenu, "Panel_ENVIRONMENT", false);
  ASSERT_NE(picker, nullptr);
  (*Zentri::MenuChildSwitch::instance)->Select("Panel_ENVIRONMENT");
  ASSERT_TRUE(StepUntil([&] { return picker->ActiveInHierarchy(); }, 2));
  host->Step();

  std::vector<Zentri::EnvironmentButton*> tiles;
  for (auto* tile : picker->GetComponentsInChildren<Zentri::EnvironmentButton>()) {
    tiles.push_back(tile);
  }
  ASSERT_EQ(tiles.size(), 2u) << "the gym by day and by night";
  auto* start = host->World().Find("MainMenu/Panel_ENVIRONMENT/Actions/Start class");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->GetComponent<engine::Button>()->Interactable()) << "nothing chosen yet";
  tiles[1]->gameObject.GetComponent<engine::Button>()->onClick.Invoke();
  host->Step();
  EXPECT_TRUE(start->GetComponent<engine::Button>()->Interactable());
  Look("environment-picker");
  start->GetComponent<engine::Button>()->onClick.Invoke();

  ASSERT_TRUE(StepUntil(
      [] {
        auto* machine = *Zentri::GameStateManager::instance;
        auto* state = machine ? machine->activeState() : nullptr;
        return state && state->gameObject.name == "GameStateExercise";
      },
      20));
  EXPECT_EQ((*EnvironmentManager::instance)->currentEnvironment(),
            EnvironmentManager::PSVRGymNight);
  EXPECT_TRUE(Loaded("DarAvaNight_Android"));
  StepUntil([] { return false; }, 8);
  Look("class-in-the-night-gym");
  for (auto* panel : mainMenu->transform.Children()) {
    EXPECT_FALSE(panel->gameObject.ActiveSelf())
        << panel->gameObject.name << " stands between the player and the class";
  }

  auto* scripted = host->Scripted();
  ASSERT_NE(scripted, nullptr);
  scripted->Press(platform::VrHand::Right, platform::VrButton::Back);
  host->Step();
  scripted->Release(platform::VrHand::Right, platform::VrButton::Back);
  auto* controller = *Zentri::InGamePauseMenuController::instance;
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* menu = host->World().Find("InGameUI/InGamePauseMenu");
        return menu && menu->ActiveInHierarchy();
      },
      2));
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::paused);
  EXPECT_NE(host->World().Find("InGameUI/InGamePauseMenu/PauseMenuPanel/Buttons/RestartButton"),
            nullptr)
      << "a solo class offers a restart";
  StepUntil([] { return false; }, 0.5);
  Look("pause-menu");
  for (auto* panel : mainMenu->transform.Children()) {
    EXPECT_FALSE(panel->gameObject.ActiveSelf())
        << panel->gameObject.name << " hides the pause menu";
  }

  controller->StartAdjustment();
  StepUntil([] { return false; }, 0.5);
  Look("pause-menu-gloves");
  controller->EndAdjustment();
  StepUntil([] { return false; }, 0.2);

  // Quit class: back to the locker room.
  auto* quit = host->World().Find("InGameUI/InGamePauseMenu/PauseMenuPanel/Buttons/Quit class");
  ASSERT_NE(quit, nullptr);
  quit->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(StepUntil(
      [] {
        auto* machine = *Zentri::GameStateManager::instance;
        auto* state = machine ? machine->activeState() : nullptr;
        return state && state->gameObject.name == "GameStateMenu" &&
               (*EnvironmentManager::instance)->isReady();
      },
      20));
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::running);
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  EXPECT_FALSE(host->World().Find("InGameUI/InGamePauseMenu")) << "closed";
}

}  // namespace
}  // namespace kordo::testing

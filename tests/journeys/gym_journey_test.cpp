// The real game on the virtual clock, from the locker room to the gym by day and by night and
// back, through the environment manager as the game-state machine drives it; and the pause menu
// over a running session.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "journeys/journey_fixture.h"
#include "session/environments/environment_manager.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "ui/menu/environment_picker.h"
#include "vr/startup/camera_rig_link.h"

namespace kordo::testing {
namespace {

using Zentri::EnvironmentManager;

// Visits the day and night gym twice over: first by switching rooms directly, with limits on
// brightness and drawing, then as a player would, from class tile to picker to class to pause menu
// and out again. The second test is one long chain in which each step relies on the screen the
// step before left open, so its order matters. Waits between the steps give panels time to open
// before they are used. Both tests end in the locker room with the gym left behind.
class GymJourney : public JourneyFromMenu {};

TEST_F(GymJourney, FromTheLockerRoomToTheGymByDayAndByNightAndBack) {
  auto* manager = *EnvironmentManager::instance;
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->currentEnvironment(), EnvironmentManager::LockerRoom);
  auto& renderer = World().GetService<engine::Renderer>();

  const struct {
    int environment;
    const char* scene;
    const char* shot;
    // Each room has limits of its own because the night gym is meant to be darker: a brightness of
    // 10 passes at night, between 5 and 70, and fails by day, where it must exceed 14.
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
      // Shadow draws share the budget: 80 draws with 45 shadow draws make 125 and fail, though
      // neither figure does so alone.
      EXPECT_LE(stats->drawCalls + stats->shadowDrawCalls, 120)
          << side << ": " << stats->drawCalls << " draws, " << stats->shadowDrawCalls
          << " shadow draws";
    }
    rig->SetRotation(engine::Euler(0, 0, 0));
  }

  manager->ToLobby();
  ASSERT_TRUE(Until([&] { return manager->isReady(); }, 15));
  EXPECT_EQ(manager->currentEnvironment(), EnvironmentManager::LockerRoom);
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  // The night gym was the last room visited, so it is the one that could have been left loaded.
  EXPECT_FALSE(Loaded("DarAvaNight_Android"));
}

TEST_F(GymJourney, AClassChosenInThePickerIsBoxedInTheGymAndBackOpensThePauseMenu) {
  // A class tile in the browser leaves the chosen class and its prepare state, then shows the
  // picker.
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  // Tells whether the player could work a control of exactly this name now. The list is asked for
  // on each call, so it can be polled while a panel fills.
  const auto offered = [this](const std::string& name) {
    for (const auto& control : player->Controls()) {
      if (control.name == name) return true;
    }
    return false;
  };
  ASSERT_TRUE(Until([&] { return offered("ClassTile"); }, 30)) << "the browser lists classes";
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("ClassTile")) << player->Failure();
  // Kept for the whole test: its panels are checked again during the class and under the pause
  // menu.
  auto* mainMenu = World().Find("MainMenu");
  ASSERT_NE(mainMenu, nullptr);
  ASSERT_TRUE(Until([this] { return Shown("MainMenu/Panel_ENVIRONMENT"); }, 2));
  ASSERT_TRUE(player->Wait(0.5));
  auto* picker = World().Find("MainMenu/Panel_ENVIRONMENT");
  ASSERT_NE(picker, nullptr);

  std::vector<Zentri::EnvironmentButton*> tiles;
  // The order is kept, because tiles[0] is taken below as the first tile of the row.
  for (auto* tile : picker->GetComponentsInChildren<Zentri::EnvironmentButton>()) {
    tiles.push_back(tile);
  }
  ASSERT_EQ(tiles.size(), 6u) << "the gym by day and by night, the tunnel, the churchyard, the "
                                 "winter clearing and the arena";
  Zentri::EnvironmentButton* night = nullptr;
  for (auto* tile : tiles) {
    EXPECT_TRUE(tile->environment.image) << tile->gameObject.name << " shows its picture";
    // The night gym is found by its environment index, not by its place in the row or its label.
    if (tile->index == EnvironmentManager::PSVRGymNight) night = tile;
  }
  ASSERT_NE(night, nullptr);
  auto* start = World().Find("MainMenu/Panel_ENVIRONMENT/Actions/StartButton");
  ASSERT_NE(start, nullptr);
  // Checked from two sides: the button itself is disabled, and the player's list of controls does
  // not offer it.
  EXPECT_FALSE(start->GetComponent<engine::Button>()->Interactable()) << "nothing chosen yet";
  EXPECT_FALSE(offered("Start class"));
  // Dragged with the laser by most of a tile, the row comes to rest a whole place on.
  auto* list = picker->GetComponentInChildren<Zentri::ScrollRectSnap>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->CurrentIndex(), 0);
  const auto first = tiles[0]->gameObject.GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the tile's centre. Corner 3 minus
  // corner 0 runs along the bottom edge, which gives the tile's width as a vector in the world,
  // whichever way the panel faces.
  const glm::vec3 from = (first[0] + first[2]) / 2.0f;
  const glm::vec3 across = first[3] - first[0];
  ASSERT_TRUE(player->Point(platform::VrHand::Right, from));
  // The trigger goes down while the laser is on the tile and stays down through the loop; pointing
  // without it would not drag the row.
  ASSERT_TRUE(player->Pull(platform::VrHand::Right, 1));
  for (int step = 1; step <= 6; ++step) {
    // Each step moves 0.15 of a tile's width against the row's direction, from 0.15 to 0.9 at the
    // sixth. Released there, the row is nearer to its second place than its first, so it should
    // settle on index 1.
    ASSERT_TRUE(player->Point(platform::VrHand::Right, from - across * (0.15f * step)));
  }
  ASSERT_TRUE(player->Pull(platform::VrHand::Right, 0));
  // The row needs time to settle after the release; the index and the Idle state are read after
  // that.
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(list->CurrentIndex(), 1);
  EXPECT_EQ(list->state(), Zentri::ScrollRectSnap::State::Idle);

  // The night gym is last in the row, out of sight under the list's mask: aimed at where it
  // hides, the laser does not take it; the player steps the list on to it and presses it then.
  auto& nightButton = *night->gameObject.GetComponent<engine::Button>();
  // Fetched after the drag, since the tiles have moved with the row; corners read earlier would
  // aim at the wrong spot.
  const auto corners = night->gameObject.GetComponent<engine::RectTransform>()->GetWorldCorners();
  ASSERT_TRUE(player->Point(platform::VrHand::Right, (corners[0] + corners[2]) / 2.0f));
  EXPECT_FALSE(nightButton.IsPointerInside()) << "a tile under the mask is out of reach";
  ASSERT_TRUE(player->Click(night->gameObject.name)) << player->Failure();
  EXPECT_TRUE(nightButton.IsPointerInside());
  EXPECT_TRUE(start->GetComponent<engine::Button>()->Interactable());
  Look("environment-picker");
  ASSERT_TRUE(player->Click("Start class")) << player->Failure();

  ASSERT_TRUE(Reach("GameStateExercise", 20)) << player->Failure();
  EXPECT_EQ((*EnvironmentManager::instance)->currentEnvironment(),
            EnvironmentManager::PSVRGymNight);
  EXPECT_TRUE(Loaded("DarAvaNight_Android"));
  ASSERT_TRUE(player->Wait(8));
  Look("class-in-the-night-gym");
  // ActiveSelf reads the panel's own switch, so a panel left on is reported even if the menu above
  // it is hidden.
  for (auto* panel : mainMenu->transform.Children()) {
    EXPECT_FALSE(panel->gameObject.ActiveSelf())
        << panel->gameObject.name << " stands between the player and the class";
  }

  ASSERT_TRUE(player->PressBack());
  auto* controller = *Zentri::InGamePauseMenuController::instance;
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(Until([&] { return Shown("InGameUI/InGamePauseMenu"); }, 2));
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::paused);
  EXPECT_NE(World().Find("InGameUI/InGamePauseMenu/PauseMenuPanel/Buttons/RestartButton"), nullptr)
      << "a solo class offers a restart";
  ASSERT_TRUE(player->Wait(0.5));
  Look("pause-menu");
  for (auto* panel : mainMenu->transform.Children()) {
    EXPECT_FALSE(panel->gameObject.ActiveSelf())
        << panel->gameObject.name << " hides the pause menu";
  }

  ASSERT_TRUE(player->Click("Adjust gloves")) << player->Failure();
  // Read straight after the click with no wait between, so the state has to change with the click
  // itself.
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::gloveAdjust);
  ASSERT_TRUE(player->Wait(0.5));
  Look("pause-menu-gloves");
  // The panel asks for Back when the gloves sit right, and its Done does the same by the laser.
  ASSERT_TRUE(player->PressBack());
  // Back inside the glove panel goes up one level only: the state returns to paused, not to
  // running, and the menu is still there for the second visit below.
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::paused);
  ASSERT_TRUE(player->Wait(0.2));
  ASSERT_TRUE(player->Click("Adjust gloves")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.3));
  ASSERT_TRUE(player->Click("Done")) << player->Failure();
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::paused);
  ASSERT_TRUE(player->Wait(0.2));

  // The pause menu's quit: back to the locker room.
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  // The state and the room are both awaited, as the locker room may still be loading when the
  // state already names the menu.
  ASSERT_TRUE(Until(
      [] { return StateName() == "GameStateMenu" && (*EnvironmentManager::instance)->isReady(); },
      20));
  // Quitting must leave the paused state too, not just hide the menu.
  EXPECT_EQ(controller->pauseState, Zentri::InGamePauseMenuController::MenuPauseState::running);
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  EXPECT_FALSE(World().Find("InGameUI/InGamePauseMenu")) << "closed";
}

}  // namespace
}  // namespace kordo::testing

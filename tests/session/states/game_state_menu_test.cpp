/*
 * Checks when the menu state opens and when it listens to the back button, with MenuState and the
 * input components in the world. OnEnableGameState is called by hand, without a state machine, and
 * opening then waits for two conditions: a rig from CameraRigLink and
 * SetupManagerQuest::isComplete. A back press enters through the runtime's right hand.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "session/states/game_state_menu.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/menu_state.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"
#include "vr/vr_fixture.h"

namespace Zentri {
namespace {

using MenuStates = Vorta::MenuState::State;

class GameStateMenuTest : public kordo::testing::VrWorldTest {
 protected:
  GameStateMenuTest() {
    auto& global = engine::CreateObject("Global");
    menuState =
        &engine::CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
    auto& input = engine::CreateObject("Input");
    input.AddComponent<Vorta::InputController>();
    input.AddComponent<Vorta::InputOculus>();
    menu = &engine::CreateObject("GameStateMenu").AddComponent<GameStateMenu>();
    Vorta::CameraRigLink::showLaser = [this] { ++lasers; };
  }

  // Kept out of the constructor so that a test can run frames with no rig first.
  void ProvideRig() {
    auto& rig = engine::CreateObject("Rig");
    engine::Ref<engine::Transform> root(rig.transform);
    Vorta::CameraRigLink::rig = [root] { return root.Get(); };
  }

  // Press and release each get a frame, so a following call is a new press.
  void PressBack() {
    runtime.Press(platform::VrHand::Right, platform::VrButton::Back);
    Step();
    runtime.Release(platform::VrHand::Right, platform::VrButton::Back);
    Step();
  }

  Vorta::MenuState* menuState = nullptr;
  GameStateMenu* menu = nullptr;
  int lasers = 0;
};

TEST_F(GameStateMenuTest, OpensOnceTheRigIsThereAndStartUpIsComplete) {
  menu->OnEnableGameState();
  Step(5);
  EXPECT_FALSE(menu->IsReady()) << "no rig yet";
  ProvideRig();
  Step(5);
  EXPECT_FALSE(menu->IsReady()) << "start-up has not revealed the world";
  EXPECT_EQ(menuState->state(), MenuStates::INACTIVE);
  Vorta::SetupManagerQuest::isComplete = true;
  Step();
  EXPECT_TRUE(menu->IsReady());
  EXPECT_EQ(lasers, 1);
  EXPECT_EQ(menuState->state(), MenuStates::PAUSED);
}

TEST_F(GameStateMenuTest, BackClosesTheGloveAdjustmentWhileTheMenuIsOpen) {
  ProvideRig();
  Vorta::SetupManagerQuest::isComplete = true;
  menu->OnEnableGameState();
  Step();
  menuState->ChangeState(MenuStates::GLOVES);
  PressBack();
  EXPECT_EQ(menuState->state(), MenuStates::PAUSED);

  // The same press is repeated after the menu is disabled, and GLOVES must now stay: listening
  // ends with the state.
  menu->OnDisableGameState();
  menuState->ChangeState(MenuStates::GLOVES);
  PressBack();
  EXPECT_EQ(menuState->state(), MenuStates::GLOVES) << "a menu that was left no longer listens";
}

}  // namespace
}  // namespace Zentri

// The menu's navigation helpers in a world of their own: the panel select that the glove
// adjustment holds back, and when the menu hides for a workout.
#include <gtest/gtest.h>

#include <vector>

#include "core/panels/menu_child_switch.h"
#include "core/registry/global.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "ui/menu/hide_ui.h"
#include "ui/menu/menu_select_button.h"
#include "vr/pause/menu_state.h"

namespace Zentri {
namespace {

class NavigationTest : public kordo::testing::WorldTest {
 protected:
  kordo::testing::LogCapture log;
};

TEST_F(NavigationTest, ASelectWaitsWhileTheGlovesAreBeingAdjusted) {
  auto& global = world.CreateObject("Global");
  // The select button is given no reference to this object; it has to find the state itself, so
  // the object must exist in the world.
  auto& menuState =
      world.CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
  auto& menu = world.CreateObject("MainMenu");
  auto controller = std::make_shared<engine::AnimatorController>();
  // Every panel needs a trigger, a state of the same name and a transition between them. A name
  // without these counts as a panel the menu does not have.
  for (const char* id : {"Panel_HOME", "Panel_HELP", "Panel_CLASSES"}) {
    controller->AddParameter(id, engine::ParameterType::Trigger);
    controller->AddState(id);
    controller->AddAnyStateTransition(id).If(id);
  }
  menu.AddComponent<engine::Animator>().SetController(controller);
  // The panel switch and the select button share the object that carries the animator, and none of
  // them is wired to another by hand.
  auto& panels = menu.AddComponent<MenuChildSwitch>();
  auto& select = menu.AddComponent<MenuSelectButton>();
  Step();

  menuState.ChangeState(Vorta::MenuState::State::GLOVES);
  select.Select("Panel_HELP");
  // The refused select leaves no trace in the history, and it is not made up for later: the
  // history below begins with the panel that GotoRoot opens.
  EXPECT_TRUE(panels.history.empty());
  menuState.ChangeState(Vorta::MenuState::State::PAUSED);
  select.GotoRoot();
  select.Select("Panel_HELP");
  select.Select("Panel_CLASSES");
  EXPECT_EQ(panels.history,
            (std::vector<std::string>{"Panel_HOME", "Panel_HELP", "Panel_CLASSES"}));
  // From home, help, classes, one step back makes help the last entry.
  select.SelectPrevious();
  EXPECT_EQ(panels.history.back(), "Panel_HELP");
  // The controller built above has no such name, so the history must keep its last entry and the
  // log must say why.
  select.Select("Panel_SHOP");
  EXPECT_EQ(panels.history.back(), "Panel_HELP") << "a panel the menu lacks is not selected";
  EXPECT_TRUE(log.Contains("The menu has no panel Panel_SHOP"));
}

TEST(HideUIRule, HidesOutsideTheLobbyAndComesBackHome) {
  // The first argument is whether the player is in the lobby, the second whether the menu is
  // hidden already. Only a mismatch calls for action: shown outside the lobby it hides, hidden
  // inside it returns to the home panel. The other two pairs keep things as they are.
  EXPECT_EQ(NextMenuVisibility(false, false), MenuVisibility::Hide);
  EXPECT_EQ(NextMenuVisibility(true, true), MenuVisibility::ShowHome);
  EXPECT_EQ(NextMenuVisibility(false, true), MenuVisibility::Keep);
  EXPECT_EQ(NextMenuVisibility(true, false), MenuVisibility::Keep);
}

}  // namespace
}  // namespace Zentri

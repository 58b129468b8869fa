// The menu's navigation helpers in a world of their own: the group switch, the panel select
// that the glove adjustment holds back, and when the menu hides for a workout.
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
#include "ui/menu/radio_switch.h"
#include "vr/pause/menu_state.h"

namespace Zentri {
namespace {

class NavigationTest : public kordo::testing::WorldTest {
 protected:
  kordo::testing::LogCapture log;
};

TEST_F(NavigationTest, RadioSwitchShowsOneGroupAndPreviousGoesToTheOldest) {
  auto& owner = world.CreateObject("Groups").AddComponent<RadioSwitch>();
  auto group = [&](const char* id, int objects) {
    RadioSwitch::Group g{id, {}};
    for (int i = 0; i < objects; ++i) g.objects.emplace_back(world.CreateObject(id));
    owner._gameObjectGroups.push_back(g);
    return g.objects;
  };
  const auto a = group("A", 2);
  const auto b = group("B", 1);
  const auto shown = [](const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& o : objects) {
      if (!o->ActiveSelf()) return false;
    }
    return true;
  };
  owner.Switch("A");
  owner.Switch("B");
  EXPECT_TRUE(shown(b));
  EXPECT_FALSE(a[0]->ActiveSelf() || a[1]->ActiveSelf());
  owner.Previous();
  EXPECT_TRUE(shown(a));
  EXPECT_FALSE(b[0]->ActiveSelf());
  owner.Switch("nothing by that name");
  EXPECT_FALSE(a[0]->ActiveSelf() || b[0]->ActiveSelf()) << "an unknown id hides every group";
}

TEST_F(NavigationTest, ASelectWaitsWhileTheGlovesAreBeingAdjusted) {
  auto& global = world.CreateObject("Global");
  auto& menuState =
      world.CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
  auto& menu = world.CreateObject("MainMenu");
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* id : {"Panel_HOME", "Panel_HELP", "Panel_CLASSES"}) {
    controller->AddParameter(id, engine::ParameterType::Trigger);
    controller->AddState(id);
    controller->AddAnyStateTransition(id).If(id);
  }
  menu.AddComponent<engine::Animator>().SetController(controller);
  auto& panels = menu.AddComponent<MenuChildSwitch>();
  auto& select = menu.AddComponent<MenuSelectButton>();
  Step();

  menuState.ChangeState(Vorta::MenuState::State::GLOVES);
  select.Select("Panel_HELP");
  EXPECT_TRUE(panels.history.empty());
  menuState.ChangeState(Vorta::MenuState::State::PAUSED);
  select.GotoRoot();
  select.Select("Panel_HELP");
  select.Select("Panel_CLASSES");
  EXPECT_EQ(panels.history,
            (std::vector<std::string>{"Panel_HOME", "Panel_HELP", "Panel_CLASSES"}));
  select.SelectPrevious();
  EXPECT_EQ(panels.history.back(), "Panel_HELP");
  select.Select("Panel_SHOP");
  EXPECT_EQ(panels.history.back(), "Panel_HELP") << "a panel the menu lacks is not selected";
  EXPECT_TRUE(log.Contains("The menu has no panel Panel_SHOP"));
}

TEST(HideUIRule, HidesOutsideTheLobbyAndComesBackHome) {
  EXPECT_EQ(NextMenuVisibility(false, false), MenuVisibility::Hide);
  EXPECT_EQ(NextMenuVisibility(true, true), MenuVisibility::ShowHome);
  EXPECT_EQ(NextMenuVisibility(false, true), MenuVisibility::Keep);
  EXPECT_EQ(NextMenuVisibility(true, false), MenuVisibility::Keep);
}

}  // namespace
}  // namespace Zentri

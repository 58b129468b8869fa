/*
 * Follows the glove adjustment mode through the menu state that ties its parts together. Entering
 * GLOVES switches the rig's two triggers on, and going from there to PAUSED switches them off. The
 * screen enters the mode through StartAdjustment and leaves it on a Back press, while a listener
 * records each state entered, so a test can check the exact sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "vr/calibration/glove_adjustment.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/menu_state.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using States = MenuState::State;

// The menu state under "Global", the input layer, and a rig-like object with two glove
// triggers.
class GloveAdjustmentTest : public kordo::testing::VrWorldTest {
 protected:
  // Both triggers hang under the rig before the main component is added and stepped. It is handed
  // no pointers, yet must end up with the two of them in gloveTriggers.
  GloveAdjustmentTest() {
    auto& global = engine::CreateObject("Global");
    menu = &engine::CreateObject("MenuState", &global.transform).AddComponent<MenuState>();
    MenuState::OnStateChange->Add([this](States, States to) { changes.push_back(to); });
    auto& input = engine::CreateObject("Input");
    input.AddComponent<InputController>();
    input.AddComponent<InputOculus>();

    auto& rig = engine::CreateObject("Rig");
    for (const char* hand : {"LeftHandAnchor", "RightHandAnchor"}) {
      triggers.push_back(&engine::CreateObject(hand, &rig.transform).AddComponent<GloveTrigger>());
    }
    main = &rig.AddComponent<GloveAdjustment_Main>();
    Step();
  }

  // A frame runs after the press and another after the release, so a second call counts as a new
  // press and not as the same one held.
  void PressBack() {
    runtime.Press(platform::VrHand::Right, platform::VrButton::Back);
    Step();
    runtime.Release(platform::VrHand::Right, platform::VrButton::Back);
    Step();
  }

  MenuState* menu = nullptr;
  std::vector<States> changes;
  std::vector<GloveTrigger*> triggers;
  GloveAdjustment_Main* main = nullptr;
};

TEST_F(GloveAdjustmentTest, TheRigFollowsTheMenuStateInAndOutOfTheMode) {
  ASSERT_EQ(main->gloveTriggers.size(), 2u);
  menu->ChangeState(States::GLOVES);
  EXPECT_TRUE(triggers[0]->IsEnabled() && triggers[1]->IsEnabled());

  // Only the way back to the open menu ends the mode.
  menu->ChangeState(States::INACTIVE);
  EXPECT_TRUE(triggers[0]->IsEnabled()) << "GLOVES to INACTIVE is not the end of the mode";
  // The mode is entered again first, because the step that ends it is GLOVES to PAUSED, and the
  // state was just left at INACTIVE.
  menu->ChangeState(States::GLOVES);
  menu->ChangeState(States::PAUSED);
  EXPECT_FALSE(triggers[0]->IsEnabled() || triggers[1]->IsEnabled());

  main->gameObject.SetActive(false);
  // The state is PAUSED and the triggers are off by now, so this is a real change that would
  // switch them on if the rig still listened.
  menu->ChangeState(States::GLOVES);
  EXPECT_FALSE(triggers[0]->IsEnabled()) << "not listening while disabled";
}

TEST_F(GloveAdjustmentTest, TheScreenStartsTheModeAndOneBackEndsItOnce) {
  auto& screen = engine::CreateObject("Adjustment screen");
  screen.SetActive(false);  // wired before it wakes, as a scene does
  auto& container = engine::CreateObject("Container", &screen.transform);
  auto& start = engine::CreateObject("Start", &screen.transform);
  // Not a child of the screen, so its hiding and return are the work of the screen's component and
  // not of the hierarchy.
  auto& settings = engine::CreateObject("Settings");
  auto& ui = screen.AddComponent<GloveAdjustment_UI>();
  ui.adjustmentUIContainer = container;
  ui.startButton = start;
  ui.settingsButton = settings;
  container.SetActive(false);
  screen.SetActive(true);
  Step();
  EXPECT_FALSE(settings.ActiveSelf()) << "hidden while the screen is up";

  // Takes effect within the call: the container, the start button and the menu state are checked
  // without a frame in between.
  ui.StartAdjustment();
  EXPECT_TRUE(container.ActiveSelf());
  EXPECT_FALSE(start.ActiveSelf());
  EXPECT_EQ(menu->state(), States::GLOVES);

  PressBack();
  EXPECT_FALSE(ui.IsAdjusting());
  EXPECT_FALSE(container.ActiveSelf());
  EXPECT_TRUE(start.ActiveSelf());
  EXPECT_EQ(menu->state(), States::PAUSED);
  PressBack();
  // The list spans the whole test, so it also shows that starting made one change and the first
  // Back made one.
  EXPECT_EQ(changes, (std::vector<States>{States::GLOVES, States::PAUSED}))
      << "a second Back finds no mode to end";

  screen.SetActive(false);
  EXPECT_TRUE(settings.ActiveSelf());
}

}  // namespace
}  // namespace Vorta

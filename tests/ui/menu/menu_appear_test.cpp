// A panel shown outside the panel switch steps forward when asked, and a button whose press
// hid its panel comes back at rest.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/world_fixture.h"
#include "ui/menu/button_reset_fix.h"
#include "ui/menu/menu_appear_animation_controller.h"

namespace Zentri {
namespace {

class MenuAppearTest : public kordo::testing::WorldTest {
 protected:
  /// A resting state, and an "Expand" that grows the object from half size over a second.
  std::shared_ptr<engine::AnimatorController> Controller() {
    // Built anew on each call, so a test that changes its animator leaves no trace in another
    // one's controller.
    auto controller = std::make_shared<engine::AnimatorController>();
    // Added first, and the state an animator is in until something else is played; the test of the
    // missing state relies on that.
    controller->AddState("Rest");
    auto clip = std::make_unique<engine::AnimationClip>("Expand");
    // The curve runs from 0.5 at time 0 to 1 at one second, so the scale at time t is 0.5 + 0.5 *
    // t.
    const auto grow = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    clip->SetScale("", grow, grow, grow);
    // The world takes over the clip and the controller refers to it there, so the clip lasts
    // beyond this function.
    controller->AddState("Expand", world.Own(std::move(clip)));
    return controller;
  }
  kordo::testing::LogCapture log;
};

TEST_F(MenuAppearTest, PlayAnimGrowsThePanelEvenInTheFrameItIsShown) {
  auto& panel = world.CreateObject("PauseMenu");
  panel.AddComponent<engine::Animator>().SetController(Controller());
  auto& appear = panel.AddComponent<MenuAppearAnimationController>();
  // The panel is hidden through a whole frame first, so that the showing below is a real change
  // from inactive to active.
  panel.SetActive(false);
  Step();

  panel.SetActive(true);
  // Called in the same frame as the showing, with no step between, when the animator has not yet
  // updated since it was enabled.
  appear.PlayAnim();
  Step();
  EXPECT_EQ(panel.GetComponent<engine::Animator>()->CurrentStateName(), "Expand");
  // One frame in, the scale is still close to its starting 0.5; a panel left in its resting state
  // would be at 1.
  EXPECT_LT(panel.transform.LocalScale().x, 0.7f);
  Run(0.5);
  // About half a second in, the curve stands near 0.5 + 0.5 * 0.5 = 0.75, and the bounds of 0.7
  // and 0.9 leave room for whole frames.
  EXPECT_GT(panel.transform.LocalScale().x, 0.7f);
  EXPECT_LT(panel.transform.LocalScale().x, 0.9f);
}

TEST_F(MenuAppearTest, APanelWithoutTheStateSaysSoAndStaysAsItIs) {
  auto& bare = world.CreateObject("NoAnimator");
  // With no animator on the object the call just has to return; nothing further is checked.
  bare.AddComponent<MenuAppearAnimationController>().PlayAnim();

  auto& panel = world.CreateObject("Results");
  panel.AddComponent<engine::Animator>().SetController(Controller());
  auto& appear = panel.AddComponent<MenuAppearAnimationController>();
  // The controller has no state of this name, so PlayAnim has to report it and leave the current
  // state alone.
  appear.styleExpand = "Unfold";
  Step();
  appear.PlayAnim();
  EXPECT_TRUE(log.Contains("Results has no animator state \"Unfold\""));
  EXPECT_EQ(panel.GetComponent<engine::Animator>()->CurrentStateName(), "Rest");
}

TEST_F(MenuAppearTest, ResetStateLeavesAPressedButtonAtRest) {
  auto& object = world.CreateObject("RestartButton");
  auto& button = object.AddComponent<engine::Button>();
  auto& fix = world.CreateObject("Fix").AddComponent<ButtonResetFix>();
  Step();
  engine::PointerEventData pointer(world.GetService<engine::EventSystem>());
  // The pointer enters before it presses, as a real one does, and no release or exit follows, so
  // the button is left stuck in its pressed state.
  engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(&object, pointer);
  engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(&object, pointer);
  ASSERT_EQ(button.CurrentSelectionState(), engine::SelectionState::Pressed);

  fix.ResetState(button);
  // Read without a frame in between: the reset must take effect within the call.
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Normal);
  EXPECT_TRUE(button.IsEnabled());
  EXPECT_TRUE(log.Contains("button name is RestartButton"));
}

}  // namespace
}  // namespace Zentri

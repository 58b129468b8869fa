// The loading view's logo slide show: a logo stays for its minimum time and until the content
// has loaded, goes out by its own animation, and the menu waits for the account before it is
// put on its first panel.
#include "ui/menu/splash_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/panels/menu_child_switch.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "ui/support/menu_world.h"

namespace Zentri {
namespace {

class SplashTest : public kordo::testing::MenuWorldOf<kordo::testing::WorldTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    catalogue->workoutsLoaded = false;
    menus = &world.CreateObject("MainMenu").AddComponent<MenuChildSwitch>();
  }

  /// A logo whose intro takes a tenth of a second and whose outro half a second.
  engine::GameObject& Logo(const char* name) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto in = std::make_unique<engine::AnimationClip>("SplashIn");
    in->SetLength(0.1f);
    controller->AddState("SplashIn", world.Own(std::move(in)));
    auto out = std::make_unique<engine::AnimationClip>("SplashOut");
    out->SetLength(0.5f);
    controller->AddState("SplashOut", world.Own(std::move(out)));
    auto& logo = world.CreateObject(name);
    logo.AddComponent<engine::Animator>().SetController(controller);
    return logo;
  }

  static std::string Playing(engine::GameObject& logo) {
    return logo.GetComponent<engine::Animator>()->CurrentStateName();
  }

  MenuChildSwitch* menus = nullptr;
};

TEST_F(SplashTest, EachLogoWaitsForItsTimeAndTheContentThenTheMenuForTheAccount) {
  auto& first = Logo("Studio");
  auto& second = Logo("Title");
  auto& splash = world.CreateObject("LoadingScreen").AddComponent<SplashController>();
  splash.minimumTimeToShowLogo = 1;
  splash.anims = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second)};
  splash.SwitchToDefault = "Panel_HOME";
  Step();
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf()) << "the later logos wait their turn";
  EXPECT_EQ(Playing(first), "SplashIn");

  Run(3);
  EXPECT_TRUE(first.ActiveSelf()) << "held until the content has loaded";
  EXPECT_EQ(Playing(first), "SplashIn");
  catalogue->workoutsLoaded = true;
  Step(2);
  EXPECT_EQ(Playing(first), "SplashOut");
  Run(0.3);
  EXPECT_TRUE(first.ActiveSelf()) << "the outro plays to its end";
  Run(0.3);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());

  Run(2);
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_TRUE(menus->history.empty()) << "no account yet";
  OpenAccount();
  Step(2);
  EXPECT_EQ(menus->history, std::vector<std::string>{"Panel_HOME"});
}

// The content may load after the menu has opened: a player already on another panel stays there.
TEST_F(SplashTest, ContentLoadedLateLeavesThePlayerOnThePanelTheyOpened) {
  auto& logo = Logo("Studio");
  auto& splash = world.CreateObject("LoadingScreen").AddComponent<SplashController>();
  splash.minimumTimeToShowLogo = 0.5f;
  splash.anims = {engine::Ref<engine::GameObject>(logo)};
  splash.SwitchToDefault = "Panel_HOME";
  OpenAccount();
  menus->Select("Panel_HOME");
  Run(1);
  menus->Select("Panel_CLASSES");
  catalogue->workoutsLoaded = true;
  Run(1);
  EXPECT_FALSE(logo.ActiveSelf());
  EXPECT_EQ(menus->history, (std::vector<std::string>{"Panel_HOME", "Panel_CLASSES"}));
}

TEST_F(SplashTest, WithoutADefaultPanelTheMenuGoesBackAndALogoWithoutItsAnimationsStillPasses) {
  kordo::testing::LogCapture log;
  catalogue->workoutsLoaded = true;
  OpenAccount();
  menus->Select("Panel_HOME");
  menus->Select("Panel_HELP");
  menus->Select("Panel_CLASSES");
  auto& bare = world.CreateObject("Bare");
  auto& splash = world.CreateObject("LoadingScreen").AddComponent<SplashController>();
  splash.minimumTimeToShowLogo = 0.5f;
  splash.anims = {engine::Ref<engine::GameObject>(bare)};
  Run(1);
  EXPECT_FALSE(bare.ActiveSelf());
  EXPECT_TRUE(log.Contains("The logo Bare has no animation \"SplashIn\""));
  EXPECT_EQ(menus->history.back(), "Panel_HELP");
}

}  // namespace
}  // namespace Zentri

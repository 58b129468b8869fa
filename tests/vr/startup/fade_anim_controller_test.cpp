// The opening marks: each logo fades up, stays its time, fades out by its own clip and hides,
// one after the other, whatever is loading; a logo without the fade states is said and skipped
// on to the next.
#include "vr/startup/fade_anim_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

class FadeAnimTest : public WorldTest {
 protected:
  /// A logo whose fade-in takes a tenth of a second and whose fade-out half a second.
  engine::GameObject& Logo(const char* name, bool withFades = true) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& [state, length] : {std::pair{"FadeInColour", 0.1f}, {"FadeOutColour", 0.5f}}) {
      if (!withFades) break;
      auto clip = std::make_unique<engine::AnimationClip>(state);
      clip->SetLength(length);
      controller->AddState(state, world.Own(std::move(clip)));
    }
    if (!withFades) controller->AddState("Idle");
    auto& logo = world.CreateObject(name);
    logo.AddComponent<engine::Animator>().SetController(controller);
    logo.SetActive(false);
    return logo;
  }
  static std::string Playing(engine::GameObject& logo) {
    return logo.GetComponent<engine::Animator>()->CurrentStateName();
  }
};

TEST_F(FadeAnimTest, EachLogoFadesUpStaysAndFadesAwayInTurn) {
  auto& first = Logo("GloveMark");
  auto& second = Logo("BeatMark");
  auto& show = world.CreateObject("Logos").AddComponent<Vorta::FadeAnimController>();
  show.minimumTimeToShowLogo = 1;
  show.anims = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second)};
  Step();
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(Playing(first), "FadeInColour");

  Run(0.9);
  EXPECT_EQ(Playing(first), "FadeInColour") << "held for its minimum time";
  Run(0.2);
  EXPECT_EQ(Playing(first), "FadeOutColour");
  Run(0.4);
  EXPECT_TRUE(first.ActiveSelf()) << "the fade-out plays to its end";
  Run(0.2);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(Playing(second), "FadeInColour");
  Run(2);
  EXPECT_FALSE(second.ActiveSelf()) << "the show ends with every logo hidden";
}

TEST_F(FadeAnimTest, ALogoWithoutTheFadesIsSaidAndTheShowGoesOn) {
  LogCapture log;
  auto& plain = Logo("Plain", false);
  auto& next = Logo("BeatMark");
  auto& show = world.CreateObject("Logos").AddComponent<Vorta::FadeAnimController>();
  show.minimumTimeToShowLogo = 0.5;
  show.anims = {engine::Ref<engine::GameObject>(plain), engine::Ref<engine::GameObject>(next)};
  Run(0.7);
  EXPECT_TRUE(log.Contains("The logo Plain has no animation \"FadeInColour\""));
  EXPECT_FALSE(plain.ActiveSelf());
  EXPECT_TRUE(next.ActiveSelf());
}

}  // namespace
}  // namespace kordo::testing

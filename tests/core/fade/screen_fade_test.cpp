/*
 * Follows screen fades over time by reading the overlay alpha of two cameras. Requests go through
 * static members shared by the overlays, so a single call must darken or clear both views alike. A
 * request takes effect on a later frame, and one made during a fade waits for its end or merges
 * with it.
 */
#include <gtest/gtest.h>

#include "core/fade/screen_fade.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using State = ScreenFade::FadeState;

// Two cameras, each with its own overlay, driven by the one shared request.
class ScreenFadeTest : public kordo::testing::WorldTest {
 protected:
  ScreenFadeTest() {
    for (auto** camera : {&left, &right}) {
      auto& object = engine::CreateObject("Eye");
      *camera = &object.AddComponent<engine::Camera>();
      object.AddComponent<ScreenFade>();
    }
    // One frame lets the new overlays start before a test makes its first request.
    Step();
  }

  float LeftAlpha() const { return left->overlayColor.a; }
  float RightAlpha() const { return right->overlayColor.a; }

  engine::Camera* left = nullptr;
  engine::Camera* right = nullptr;
};

TEST_F(ScreenFadeTest, FadeOutDarkensEveryViewAfterAFrameAndStaysBlack) {
  EXPECT_EQ(LeftAlpha(), 0);
  ScreenFade::FadeOut(0.5f);
  Step(2);
  EXPECT_LT(LeftAlpha(), 0.1f) << "the fade starts a frame late";
  EXPECT_TRUE((*ScreenFade::instance)->isFading());
  // Half of the 0.5 s fade has passed, so alpha is near 0.5; the tolerance covers the late start.
  Run(0.25);
  EXPECT_NEAR(LeftAlpha(), 0.5f, 0.1f);
  EXPECT_EQ(LeftAlpha(), RightAlpha());
  Run(0.3);
  EXPECT_EQ(*ScreenFade::fadeState, State::faded);
  EXPECT_FALSE((*ScreenFade::instance)->isFading());
  Run(2);
  EXPECT_EQ(LeftAlpha(), 1);
  EXPECT_EQ(RightAlpha(), 1);
}

TEST_F(ScreenFadeTest, FadeInClearsTheViewAndEndsWithNoOverlay) {
  ScreenFade::FadeOut(0.5f);
  Run(1);
  ScreenFade::FadeIn(0.5f);
  // The request alone must not touch the overlay, or the view would flash before the fade begins.
  EXPECT_EQ(LeftAlpha(), 1) << "still black when the fade in is asked for";
  Run(0.3);
  EXPECT_GT(LeftAlpha(), 0.2f);
  EXPECT_LT(LeftAlpha(), 0.8f);
  Run(0.3);
  EXPECT_EQ(*ScreenFade::fadeState, State::off);
  EXPECT_EQ(LeftAlpha(), 0);
  EXPECT_EQ(RightAlpha(), 0);
}

TEST_F(ScreenFadeTest, FadeInWithoutAFadeOutGoesFromOpaqueToClear) {
  ScreenFade::FadeIn(0.5f);
  Step(2);
  EXPECT_GT(LeftAlpha(), 0.9f);
  Run(0.6);
  EXPECT_EQ(*ScreenFade::fadeState, State::off);
  EXPECT_EQ(LeftAlpha(), 0);
}

TEST_F(ScreenFadeTest, ARequestTheOtherWayDuringAFadeRunsOnceItEnds) {
  ScreenFade::FadeOut(0.5f);
  Run(0.2);
  ScreenFade::FadeIn(2.0f);
  EXPECT_EQ(*ScreenFade::fadeState, State::fadeIn);
  EXPECT_EQ(*ScreenFade::fadeTime, 2.0f);
  Step(2);
  const float before = LeftAlpha();
  Run(0.5);
  EXPECT_GT(LeftAlpha(), before) << "the running fade keeps darkening";
  // At the old pace the view would be black by now, 0.7 s after the fade out began. The new time
  // of 2 s already applies to the running fade.
  EXPECT_LT(LeftAlpha(), 0.6f) << "at the new, slower pace";
  // This brings the total to about 2.1 s, just past the stretched 2 s fade out, so the waiting
  // fade in has only begun and alpha is still close to 1.
  Run(1.4);
  EXPECT_EQ(*ScreenFade::fadeState, State::fadeIn) << "the request outlives the running fade";
  EXPECT_GT(LeftAlpha(), 0.8f) << "the fade in starts from black";
  Run(2.2);
  EXPECT_EQ(*ScreenFade::fadeState, State::off) << "the view does not stay black";
  EXPECT_EQ(LeftAlpha(), 0);
  EXPECT_EQ(RightAlpha(), 0);
}

TEST_F(ScreenFadeTest, ARequestTheSameWayDuringAFadeEndsWithIt) {
  ScreenFade::FadeOut(0.5f);
  Run(0.2);
  ScreenFade::FadeOut(0.5f);
  // The first fade ends 0.5 s after its start, and 0.7 s have now passed. A second fade run after
  // it would still be under way here.
  Run(0.5);
  EXPECT_EQ(*ScreenFade::fadeState, State::faded);
  Run(1);
  EXPECT_EQ(LeftAlpha(), 1) << "no second fade starts from clear";
}

TEST_F(ScreenFadeTest, TheLastOverlayMadeIsTheInstanceUntilItGoes) {
  auto& extra = engine::CreateObject("Third eye");
  extra.AddComponent<engine::Camera>();
  auto& fade = extra.AddComponent<ScreenFade>();
  Step();
  EXPECT_EQ(*ScreenFade::instance, &fade);
  engine::Destroy(extra);
  Step();
  // The instance becomes null although two older overlays still exist, so users of it need a null
  // check.
  EXPECT_EQ(*ScreenFade::instance, nullptr);
}

}  // namespace
}  // namespace Zentri

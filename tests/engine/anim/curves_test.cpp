/*
 * Checks easing functions, keyframe curves and colour gradients against values worked out by hand.
 * The tests are plain arithmetic on local objects, with no world, clock or fixture, so their order
 * does not matter. Results that round simply are compared as floats, the others with an explicit
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/animation_curve.h"
#include "engine/anim/easing.h"
#include "engine/anim/gradient.h"

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, KnownValues) {
  // The expected numbers follow from the usual easing formulas: InOutCubic at 0.75 is 1 - 4 *
  // 0.25^3 = 0.9375, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. Back and elastic eases
  // overshoot, so results below 0 or above 1 are right for them.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Easing, EveryEaseRunsFromZeroToOneAndClampsItsInput) {
  // The cast relies on the enumerators running from 0 without gaps and on InOutBounce being the
  // last; an ease added after it would go untested until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << i;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f) << i;
    EXPECT_NEAR(Evaluate(ease, -3), 0, 1e-5f) << i;
    EXPECT_NEAR(Evaluate(ease, 7), 1, 1e-5f) << i;
  }
}

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
  // Tangents of 0 give smoothstep; tangents along the chord give a straight line.
  const auto ease = AnimationCurve::EaseInOut(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 2);
  // Time 0.5 in a 2 s segment is s = 0.25, so 3 * s^2 - 2 * s^3 = 0.15625 of the rise of 4, which
  // is 0.625.
  EXPECT_NEAR(ease.Evaluate(0.5f), 4 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
  const auto line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-5), 10) << "clamped before the first key";
  EXPECT_FLOAT_EQ(line.Evaluate(9), 20) << "clamped after the last key";

  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1) << "an infinite tangent holds the value";
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);

  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 0.7f).Evaluate(0.3f), 0.7f);
}

TEST(AnimationCurve, WrapModes) {
  auto curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.postWrapMode = WrapMode::Loop;
  curve.preWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
  // This input tells the two modes apart: PingPong mirrors -0.25 to 0.25, where Loop would give
  // 0.75.
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-1.75f), 0.25f, 1e-5f);
  curve.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
  AnimationCurve curve;
  curve.AddKey(2, 20);
  curve.AddKey(0, 0);
  // AddKey returns the index at which the key was sorted in, here between the keys at 0 and 2.
  EXPECT_EQ(curve.AddKey(1, 5), 1);
  EXPECT_EQ(curve.AddKey(1, 10), 1) << "a key at the same time replaces the old one";
  ASSERT_EQ(curve.Length(), 3);
  curve.SmoothTangents();
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
  // The three keys lie on one line, so smoothed tangents should stay close to it; the wide
  // tolerance leaves the exact tangent rule open.
  EXPECT_NEAR(curve.Evaluate(0.5f), 5, 0.5f);
  EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
  // NaN compares false with any time, so it would have no place in the order.
  EXPECT_THROW(curve.AddKey(std::nanf(""), 1), std::invalid_argument);
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
  // Colour has keys at 0 and 0.5, alpha at 0 and 1. At 0.25 colour is therefore halfway along its
  // span while alpha is a quarter along, giving 0.5 and 0.75.
  Gradient gradient({{{1, 0, 0}, 0}, {{0, 0, 1}, 0.5f}}, {{1, 0}, {0, 1}});
  const glm::vec4 quarter = gradient.Evaluate(0.25f);
  EXPECT_FLOAT_EQ(quarter.r, 0.5f);
  EXPECT_FLOAT_EQ(quarter.b, 0.5f);
  EXPECT_FLOAT_EQ(quarter.a, 0.75f);
  const glm::vec4 late = gradient.Evaluate(0.9f);
  EXPECT_EQ(glm::vec3(late), glm::vec3(0, 0, 1)) << "the last colour key holds to the end";
  EXPECT_NEAR(late.a, 0.1f, 1e-6f);
  EXPECT_EQ(gradient.Evaluate(-1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(Gradient().Evaluate(0.5f), glm::vec4(1));
}

}  // namespace
}  // namespace engine

/*
 * Computes the easing curves as stateless formulas and picks one by enum value. Evaluate clamps t
 * and calls through a table of function pointers; a direct call to a curve skips that clamp. The
 * Out curves mirror the In curves, and the InOut curves join a half-size In to a half-size Out at
 * t = 0.5.
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 near t = 0.42, and OutBack peaks at about 1.1 near t =
// 0.58.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Radians per unit of 10 * t, so one elastic wave lasts 0.3 of the run. The InOut form uses 20 * t
// and 4.5, which gives 4.5 / 20 = 0.225.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;
}  // namespace

float Linear(float t) {
  return t;
}
float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  // This is 1 - InQuad(1 - t), the pattern of the other Out powers too. At t = 0.25 it gives 1 -
  // 0.5625 = 0.4375, where InQuad gives 0.0625.
  return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
  // The first half is InQuad(2 * t) / 2, which is where the factor 2 comes from; the cubic,
  // quartic and quintic forms get 4, 8 and 16 the same way. Both branches give 0.5 at t = 0.5, so
  // the curve has no jump.
  return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return 1 - std::pow(1 - t, 3.0f);
}
float InOutCubic(float t) {
  return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InQuart(float t) {
  return t * t * t * t;
}
float OutQuart(float t) {
  return 1 - std::pow(1 - t, 4.0f);
}
float InOutQuart(float t) {
  return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
}
float InQuint(float t) {
  return t * t * t * t * t;
}
float OutQuint(float t) {
  return 1 - std::pow(1 - t, 5.0f);
}
float InOutQuint(float t) {
  return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
}
float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return -(std::cos(kPi * t) - 1) / 2;
}
float InExpo(float t) {
  // The power alone gives 2^-10, about 0.001, at t = 0, so the exact 0 is returned separately.
  // OutExpo does the same for its 1.
  return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
  return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float InOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
float InCirc(float t) {
  // A direct call with t above 1 would otherwise take the root of a negative number and return
  // NaN.
  return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float OutCirc(float t) {
  return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
}
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                  : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
}
float InBack(float t) {
  return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  return t < 0.5f
             ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
             : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}
float InElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The offset 10.75 makes the sine's argument -pi/2 at t = 1, so the formula itself arrives at 1
  // and meets the fixed end value without a jump.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
}
float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.5 the argument is -1.125 * 2 * pi / 4.5 = -pi/2, so s is -1 and both branches give
  // 0.5.
  const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2
                  : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
}
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  // Four parabolas with the same factor n, which equals d * d. They meet at t of about 0.364,
  // 0.727 and 0.909, where each reaches 1; between those points the curve falls back to 0.75,
  // 0.9375 and 0.984375.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

}  // namespace engine::easing

namespace engine {

float Evaluate(Ease ease, float t) {
  using Fn = float (*)(float);
  // In the order of the enum.
  static constexpr Fn kTable[] = {
      easing::Linear,     easing::InQuad,     easing::OutQuad,     easing::InOutQuad,
      easing::InCubic,    easing::OutCubic,   easing::InOutCubic,  easing::InQuart,
      easing::OutQuart,   easing::InOutQuart, easing::InQuint,     easing::OutQuint,
      easing::InOutQuint, easing::InSine,     easing::OutSine,     easing::InOutSine,
      easing::InExpo,     easing::OutExpo,    easing::InOutExpo,   easing::InCirc,
      easing::OutCirc,    easing::InOutCirc,  easing::InBack,      easing::OutBack,
      easing::InOutBack,  easing::InElastic,  easing::OutElastic,  easing::InOutElastic,
      easing::InBounce,   easing::OutBounce,  easing::InOutBounce,
  };
  // This catches a missing or extra entry but not two swapped ones, so a new ease must take the
  // same place in the enum and in the table. InOutBounce has to stay the last enumerator.
  static_assert(std::size(kTable) == static_cast<std::size_t>(Ease::InOutBounce) + 1);
  return kTable[static_cast<int>(ease)](std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine

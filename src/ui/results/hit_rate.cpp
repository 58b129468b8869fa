/*
 * Turns hit counts into a rate, and a rate into the gauge's text and its fill at a given moment.
 */
#include "ui/results/hit_rate.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace Zentri::Kordo::UI {

float HitRate(int hits, int generated) {
  if (generated <= 0) return 0;
  return static_cast<float>(hits) / static_cast<float>(generated);
}

std::string PercentText(float rate) {
  // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
  const int saved = std::fegetround();
  // Set for this one rounding and put back after it, so that 12.5 gives 12 and 37.5 gives 38
  // whatever mode the caller runs in.
  std::fesetround(FE_TONEAREST);
  const auto whole = static_cast<long>(std::nearbyint(static_cast<double>(rate) * 100.0));
  std::fesetround(saved);
  return std::to_string(whole) + "%";
}

float GaugeFill(float rate, float elapsed, float time, engine::Ease ease) {
  // Without this the division below would meet a zero time.
  if (time <= 0) return rate;
  const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
  return engine::Evaluate(ease, t) * rate;
}

}  // namespace Zentri::Kordo::UI

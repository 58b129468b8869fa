/*
 * Evaluates a limb's path and its inverse: one way from time to place, the other from a share of a
 * leg to the time it takes. Both walk the legs in order, each starting where the one before ended.
 */
#include "vr/input/body/stroke.h"

#include <algorithm>

namespace Zentri::Body {

// The curve starts and ends at rest: a quarter of the time covers about 0.10 of the way, half
// covers 0.5.
double MinimumJerk(double u) {
  u = std::clamp(u, 0.0, 1.0);
  return u * u * u * (10 + u * (-15 + 6 * u));
}

double Stroke::Duration() const {
  double total = 0;
  for (const auto& leg : legs) total += leg.seconds;
  return total;
}

glm::vec3 Stroke::At(double t) const {
  glm::vec3 start = from;
  if (t <= 0) return start;
  for (const auto& leg : legs) {
    // Being strict, this passes over a leg of zero seconds, so the division below never sees zero.
    if (t < leg.seconds) {
      const double u = t / leg.seconds;
      const auto f = static_cast<float>(leg.steady ? u : MinimumJerk(u));
      return start + (leg.to - start) * f;
    }
    t -= leg.seconds;
    start = leg.to;
  }
  return start;
}

double TimeOfFraction(const Stroke& stroke, std::size_t leg, double fraction) {
  double before = 0;
  for (std::size_t i = 0; i < leg && i < stroke.legs.size(); ++i) before += stroke.legs[i].seconds;
  if (leg >= stroke.legs.size()) return before;
  if (stroke.legs[leg].steady) return before + stroke.legs[leg].seconds * fraction;
  // The reach only ever moves forward along its leg, so halving finds the moment.
  double lo = 0;
  double hi = 1;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (MinimumJerk(mid) < fraction ? lo : hi) = mid;
  }
  return before + stroke.legs[leg].seconds * (lo + hi) / 2;
}

}  // namespace Zentri::Body

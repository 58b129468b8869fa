// What the weight and height sliders show beside their values: the metric figure the slider
// holds and the imperial one a player may think in.
#pragma once

#include <string>

namespace Zentri {

struct WeightReadout {
  int kg = 0;
  int lbs = 0;
};

/// Whole kilograms, and the whole pounds of those kilograms (70.6 kg reads 70 kg, 154 lb).
WeightReadout ReadWeight(float kg);

/// Feet and inches of `cm`, inches to one decimal without a trailing zero: 177 cm is 5'9.7".
std::string FeetAndInches(float cm);

}  // namespace Zentri

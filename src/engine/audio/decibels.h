// Conversions between decibels and linear amplitude, as group volumes and exposed parameters
// are set in decibels and the mixer multiplies amplitudes.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Below this a group is silent.
inline constexpr float kSilenceDecibels = -80.0f;

inline float DecibelsToLinear(float decibels) {
  if (decibels <= kSilenceDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

inline float LinearToDecibels(float linear) {
  if (linear <= 0.0f) return kSilenceDecibels;
  return std::max(kSilenceDecibels, 20.0f * std::log10(linear));
}

}  // namespace engine

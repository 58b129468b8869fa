// What a hit-rate gauge shows: the share of a group's cues that were hit, as a fill that grows
// to it along an ease and as a whole percentage from the first frame.
#pragma once

#include <string>

#include "engine/anim/easing.h"

namespace Zentri::Kordo::UI {

/// What the gauge shows before it knows anything, and for a group without cues.
inline constexpr const char* kNoRateText = "-";

/// Hits over generated cues; 0 when nothing was generated.
float HitRate(int hits, int generated);

/// The rate times 100 to the nearest whole number, halves to even, and "%": 0.125 reads "12%".
std::string PercentText(float rate);

/// The fill `elapsed` seconds into an animation of `time` seconds towards `rate`.
float GaugeFill(float rate, float elapsed, float time, engine::Ease ease);

}  // namespace Zentri::Kordo::UI

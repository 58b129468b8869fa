// The coach's vocabulary: the combinations a class is made of, each one bar long, written from
// the stance (front lane the lead hand, back lane the rear hand) so that a switch of stance
// mirrors them on the other side.
#pragma once

#include <span>
#include <string_view>

#include "music/moves/move_action.h"

namespace builder {

struct ComboStep {
  double beat = 0;  // from the bar's downbeat; .5 is the off-beat eighth
  Zentri::MusicActions::MoveType type;
  Zentri::MusicActions::MoveChannel channel;
};

struct Combo {
  std::string_view name;
  int tier = 1;         // 1 warm-up, 2 working, 3 peak
  bool lowers = false;  // squats or dodges: left out of classes without squats
  std::span<const ComboStep> steps;
};

/// Every combination, easiest tier first.
std::span<const Combo> Combos();

}  // namespace builder

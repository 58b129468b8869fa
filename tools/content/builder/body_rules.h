// The limits of a body in a boxing class: what no coach would ask of a player, whatever the
// music does. Every class the builder writes passes these rules before it is packed.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "music/moves/move_action.h"

namespace builder {

/// One cue as the player meets it: when, what, and the stance the player stands in then (which
/// decides the hand, see `MoveAction::ToHand`).
struct TimedMove {
  double time = 0;
  Zentri::MusicActions::MoveAction move;
  Zentri::Stance stance = Zentri::Stance::Left;
};

/// A hand needs this long to come back to guard before it can strike or block again.
inline constexpr double kHandRecovery = 0.3;
/// A squat keeps the head below punching height this long on either side of its cue.
inline constexpr double kSquatHold = 0.5;
/// Feet take this long to settle after a stance change before the next move.
inline constexpr double kStanceSettle = 0.4;

struct BodyFault {
  size_t index = 0;  // the later of the two moves that clash
  std::string reason;
};

/// The first clash in `moves` (sorted by time), or nothing when a body can do them all: one hand
/// twice within `kHandRecovery` (a block takes both hands), a punch at full height while a squat
/// holds the head down, or any move while the feet settle after a stance change.
std::optional<BodyFault> FindBodyFault(std::span<const TimedMove> moves);

}  // namespace builder

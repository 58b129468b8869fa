/*
 * Looks for the first move in a time-ordered run that a body could not do after the moves just
 * before it, and reports its index with a readable reason. Each move is compared backwards with
 * its near predecessors, by the hands it takes, its height and its kind. Nothing is kept between
 * calls.
 */
#include "body_rules.h"

#include <cmath>

namespace builder {
namespace {

using Zentri::Hand;
using Zentri::MusicActions::MoveAction;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

bool IsPunch(MoveType type) {
  return type == MoveType::Boxing_Jab || type == MoveType::Boxing_Hook ||
         type == MoveType::Boxing_UpperCut;
}

// Low means an odd enum value, so renumbering `MoveChannel` would change which punches may fall
// inside a squat.
bool IsLow(MoveChannel channel) {
  return static_cast<int>(channel) % 2 == 1;
}

// Which hands a move occupies: bit 0 the left, bit 1 the right.
int HandsUsed(const TimedMove& timed) {
  MoveType type = timed.move.moveType;
  if (type == MoveType::Boxing_Block) return 3;
  if (!IsPunch(type)) return 0;
  switch (timed.move.ToHand(timed.stance)) {
    case Hand::Left:
      return 1;
    case Hand::Right:
      return 2;
    case Hand::Both:
      return 3;
    case Hand::None:
      return 0;
  }
  return 0;
}

std::string Describe(const TimedMove& timed) {
  char at[32];
  std::snprintf(at, sizeof at, " at %.3f s", timed.time);
  return timed.move.ToString() + at;
}

}  // namespace

std::optional<BodyFault> FindBodyFault(std::span<const TimedMove> moves) {
  for (size_t later = 0; later < moves.size(); ++later) {
    const TimedMove& b = moves[later];
    for (size_t earlier = later; earlier-- > 0;) {
      const TimedMove& a = moves[earlier];
      double gap = b.time - a.time;
      // The sum, 1.2 s, exceeds each single limit, so no older move can clash either. This early
      // exit holds only while the moves are sorted by time.
      if (gap >= kHandRecovery + kSquatHold + kStanceSettle) break;
      auto fault = [&](const std::string& why) {
        return BodyFault{later, Describe(b) + " after " + Describe(a) + ": " + why};
      };
      // A shared bit means a shared hand: a block (3) followed by a left punch (1) gives 1. A gap
      // of exactly the limit passes.
      if (gap < kHandRecovery && (HandsUsed(a) & HandsUsed(b)) != 0) {
        return fault("the same hand twice within 0.3 s");
      }
      bool aSquat = a.move.moveType == MoveType::Boxing_Squat;
      bool bSquat = b.move.moveType == MoveType::Boxing_Squat;
      if (gap < kSquatHold &&
          ((aSquat && IsPunch(b.move.moveType) && !IsLow(b.move.moveChannel)) ||
           (bSquat && IsPunch(a.move.moveType) && !IsLow(a.move.moveChannel)))) {
        return fault("a high punch in the middle of a squat");
      }
      if (gap < kStanceSettle && a.move.moveType == MoveType::StanceChange) {
        return fault("a move before the feet have settled from a stance change");
      }
    }
  }
  return std::nullopt;
}

}  // namespace builder

// The move vocabulary: what the player must do with a cue (MoveType), the lane it flies in
// relative to the player's stance (MoveChannel), and the record that pairs them in a choreography.
// The numbers are stored in workout files and must never change.
#pragma once

#include <cstdint>
#include <string>

#include "engine/records/record.h"

namespace Zentri {

/// The player's footing. Front lanes are played with the hand of the forward foot.
enum class Stance : std::int32_t { Left = 0, Right = 1, Rest = 2, FromCue = 3 };

/// "Left", "Right", "Rest" or "FromCue"; the digits of a value outside the enumeration.
std::string StanceName(Stance stance);

/// The hand that must meet a cue; the glove trackers use the same numbers.
enum class Hand : std::int32_t { Left = 0, Right = 1, None = 2, Both = 3 };

namespace MusicActions {

enum class MoveType : std::int32_t {
  None = 0,
  Rest = 1,
  StanceChange = 2,
  Boxing_Block = 100,
  Boxing_Jab = 101,
  Boxing_Hook = 102,
  Boxing_UpperCut = 103,
  Boxing_Dodge = 104,
  Boxing_Squat = 105,
};

/// Even values are the normal height, odd values the low variant of the same lane.
enum class MoveChannel : std::int32_t {
  Kordo_Front = 0,
  Kordo_Front_Low = 1,
  Kordo_Center = 2,
  Kordo_Center_Low = 3,
  Kordo_Back = 4,
  Kordo_Back_Low = 5,
};

/// The member name, e.g. "Boxing_Jab"; a number outside the enumeration gives its digits.
std::string ToString(MoveType type);
std::string ToString(MoveChannel channel);

/// One move of a choreography.
struct MoveAction {
  MoveType moveType = MoveType::None;
  MoveChannel moveChannel = MoveChannel::Kordo_Front;
  /// The beat, from 0, within the move sequence the action belongs to.
  std::int32_t sequenceBeat = 0;
  /// Shift of the cue after its beat, as a fraction of the beat length.
  float actionOffset = 0;

  MoveAction() = default;
  MoveAction(MoveType type, MoveChannel channel) : moveType(type), moveChannel(channel) {}

  /// The hand that must meet this cue when the player stands in `stance`: a centre lane takes
  /// both hands except for a dodge, which leans to the forward side.
  Hand ToHand(Stance stance) const;
  /// Channel and type joined by "_", e.g. "Kordo_Front_Boxing_Jab".
  std::string ToString() const;

  bool operator==(const MoveAction&) const = default;

  KORDO_FIELDS(moveType, moveChannel, sequenceBeat, actionOffset)
};

}  // namespace MusicActions
}  // namespace Zentri

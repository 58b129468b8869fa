/*
 * Turns stances, move types and lanes into text, and works out which hand a move asks for. The
 * switches have no default: a number that matches no member drops to the line after the switch,
 * which gives its digits, or the forward hand in ToHand.
 */
#include "music/moves/move_action.h"

namespace Zentri {

std::string StanceName(Stance stance) {
  switch (stance) {
    case Stance::Left:
      return "Left";
    case Stance::Right:
      return "Right";
    case Stance::Rest:
      return "Rest";
    case Stance::FromCue:
      return "FromCue";
  }
  return std::to_string(static_cast<std::int32_t>(stance));
}

namespace MusicActions {

std::string ToString(MoveType type) {
  switch (type) {
    case MoveType::None:
      return "None";
    case MoveType::Rest:
      return "Rest";
    case MoveType::StanceChange:
      return "StanceChange";
    case MoveType::Boxing_Block:
      return "Boxing_Block";
    case MoveType::Boxing_Jab:
      return "Boxing_Jab";
    case MoveType::Boxing_Hook:
      return "Boxing_Hook";
    case MoveType::Boxing_UpperCut:
      return "Boxing_UpperCut";
    case MoveType::Boxing_Dodge:
      return "Boxing_Dodge";
    case MoveType::Boxing_Squat:
      return "Boxing_Squat";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

std::string ToString(MoveChannel channel) {
  switch (channel) {
    case MoveChannel::Kordo_Front:
      return "Kordo_Front";
    case MoveChannel::Kordo_Front_Low:
      return "Kordo_Front_Low";
    case MoveChannel::Kordo_Center:
      return "Kordo_Center";
    case MoveChannel::Kordo_Center_Low:
      return "Kordo_Center_Low";
    case MoveChannel::Kordo_Back:
      return "Kordo_Back";
    case MoveChannel::Kordo_Back_Low:
      return "Kordo_Back_Low";
  }
  return std::to_string(static_cast<std::int32_t>(channel));
}

Hand MoveAction::ToHand(Stance stance) const {
  // Only Left gives the left hand here; Rest and FromCue are treated like a right stance.
  const Hand forward = stance == Stance::Left ? Hand::Left : Hand::Right;
  switch (moveChannel) {
    case MoveChannel::Kordo_Back:
    case MoveChannel::Kordo_Back_Low:
      // Tested against Right instead of taking the opposite of forward, so Rest and FromCue give
      // the right hand in the back lanes as well as in the front ones.
      return stance == Stance::Right ? Hand::Left : Hand::Right;
    case MoveChannel::Kordo_Center:
    case MoveChannel::Kordo_Center_Low:
      return moveType == MoveType::Boxing_Dodge ? forward : Hand::Both;
    case MoveChannel::Kordo_Front:
    case MoveChannel::Kordo_Front_Low:
      return forward;
  }
  return forward;
}

std::string MoveAction::ToString() const {
  // The qualified names are needed: inside this member a plain ToString would find the member
  // itself, which hides the overloads for channel and type.
  return MusicActions::ToString(moveChannel) + "_" + MusicActions::ToString(moveType);
}

}  // namespace MusicActions
}  // namespace Zentri

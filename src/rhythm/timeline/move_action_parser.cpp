/*
 * Recognises moves by searching their names for known parts and turns each into a move type and a
 * channel. The stance is static state shared by all parsing: rests and foot moves can change it,
 * so the result for a name can depend on the names parsed before it. Compound names are looked up
 * through the cue factory's source first, and their parts then go through the same single-name
 * parser in order.
 */
#include "rhythm/timeline/move_action_parser.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri::MusicActions {

namespace {

bool Has(std::string_view name, std::string_view part) {
  return name.find(part) != std::string_view::npos;
}

MoveChannel HookChannel(std::string_view name) {
  const bool low = Has(name, "Low");
  // The side must stand directly before "Hook" in the name; with any other spelling the hook is
  // central, and "Low" then has no effect.
  if (Has(name, "FrontHook")) return low ? MoveChannel::Kordo_Front_Low : MoveChannel::Kordo_Front;
  if (Has(name, "BackHook")) return low ? MoveChannel::Kordo_Back_Low : MoveChannel::Kordo_Back;
  return MoveChannel::Kordo_Center;
}

MoveChannel UpperCutChannel(std::string_view name) {
  if (Has(name, "Back")) return MoveChannel::Kordo_Back;
  if (Has(name, "Front")) return MoveChannel::Kordo_Front;
  return MoveChannel::Kordo_Center;
}

}  // namespace

MoveActionParser& MoveActionParser::Instance() {
  if (auto* registered = *instance) return *registered;
  auto& parser = engine::CreateObject("MoveActionParser").AddComponent<MoveActionParser>();
  // Registering here as well means the next call finds this parser whether or not its Awake has
  // run by then.
  instance = &parser;
  return parser;
}

void MoveActionParser::Awake() {
  instance = this;
}

void MoveActionParser::OnDestroy() {
  // Only the registered parser clears the entry, so destroying an older one leaves its successor
  // in place.
  if (*instance == this) instance = nullptr;
}

const std::vector<std::string>* MoveActionParser::IsMoveCompound(std::string_view moveName) const {
  return moveCueFactory ? moveCueFactory->ReturnCompoundMove(moveName) : nullptr;
}

std::vector<MoveAction> MoveActionParser::ParseSequencedMove(
    const std::vector<std::string>& compoundMove, Stance stance) const {
  std::vector<MoveAction> actions;
  actions.reserve(compoundMove.size());
  // Order matters, as each name may change the stance. Two "Rest" names with stance Right, parsed
  // while the stance is Left, give a StanceChange and then a plain Rest.
  for (const auto& name : compoundMove) actions.push_back(ParseMoveId(name, stance));
  return actions;
}

MoveAction MoveActionParser::ParseMoveId(std::string_view name, Stance stance) {
  MoveAction action(MoveType::None, MoveChannel::Kordo_Center);
  if (Has(name, "Rest")) {
    action.moveType = MoveType::Rest;
    // Only Left and Right can be taken over as the current stance; a rest with Rest or FromCue
    // stays a plain rest.
    if ((stance == Stance::Left || stance == Stance::Right) && stance != *currentParserStance) {
      currentParserStance = stance;
      action.moveType = MoveType::StanceChange;
    }
    return action;
  }
  if (Has(name, "Dodge")) {
    action.moveType = MoveType::Boxing_Dodge;
  } else if (Has(name, "Squat")) {
    action.moveType = MoveType::Boxing_Squat;
  } else if (Has(name, "Block")) {
    action.moveType = MoveType::Boxing_Block;
    // A block without "Low" keeps the central channel set at the top.
    if (Has(name, "Low")) action.moveChannel = MoveChannel::Kordo_Center_Low;
  } else if (Has(name, "Jab")) {
    action = MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  } else if (Has(name, "Cross")) {
    action = MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Back);
  } else if (Has(name, "Hook")) {
    action = MoveAction(MoveType::Boxing_Hook, HookChannel(name));
  } else if (Has(name, "UpperCut")) {
    action = MoveAction(MoveType::Boxing_UpperCut, UpperCutChannel(name));
  } else if (Has(name, "Foot")) {
    // Any foot move without "Left" in its name counts as right. It is reported as a stance change
    // even when the stance stays the same, and returns before the channel can be replaced below.
    currentParserStance = Has(name, "Left") ? Stance::Left : Stance::Right;
    action.moveType = MoveType::StanceChange;
    return action;
  }
  // FromCue replaces the channel read from the name, so even a "Cross" ends on Kordo_Front.
  if (stance == Stance::FromCue) action.moveChannel = GetChannelFromStance(Stance::FromCue);
  return action;
}

MoveChannel MoveActionParser::GetChannelFromStance(Stance stance) {
  // Front is the side of the current stance: Left gives Front in a left stance and Back otherwise.
  const bool leftStance = *currentParserStance == Stance::Left;
  switch (stance) {
    case Stance::Left:
      return leftStance ? MoveChannel::Kordo_Front : MoveChannel::Kordo_Back;
    case Stance::Right:
      return leftStance ? MoveChannel::Kordo_Back : MoveChannel::Kordo_Front;
    case Stance::Rest:
      return MoveChannel::Kordo_Center;
    case Stance::FromCue:
      return MoveChannel::Kordo_Front;
  }
  return MoveChannel::Kordo_Center;
}

}  // namespace Zentri::MusicActions

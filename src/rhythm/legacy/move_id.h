// The name-based move vocabulary of the older choreography: a move is the name of a cue template
// (or of a compound move) with the stance it is played in. Its text form, "Jab_Left", keys the
// legacy cue pool and the spawn calibration markers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/records/record.h"
#include "music/moves/move_action.h"

namespace Zentri {

/// The stance's member name: "Left", "Right", "Rest" or "FromCue".
std::string StanceName(Stance stance);

struct MoveId {
  std::string _moveName;
  Stance _stance = Stance::Left;

  MoveId() = default;
  MoveId(std::string moveName, Stance stance) : _moveName(std::move(moveName)), _stance(stance) {}

  /// The move name, "_" and the stance's name.
  std::string ToString() const { return _moveName + "_" + StanceName(_stance); }
  bool operator==(const MoveId&) const = default;

  KORDO_FIELDS(_moveName, _stance)
};

/// One entry of the scripted tutorial's demonstration list: the move its cues ask for, the
/// words that name it, and how its cues behave on the way in.
struct MoveDemo {
  MoveId _moveId;
  MusicActions::MoveType moveType = MusicActions::MoveType::Boxing_Jab;
  MusicActions::MoveChannel moveChannel = MusicActions::MoveChannel::Kordo_Front;
  /// The message shown as the cue spawns (a text key or plain text).
  std::string displayName;
  std::string _displayText;
  /// The entry's first cue waits in front of the player until it is punched.
  bool PauseAtPlayer = false;
  /// Each cue halts for a moment on the way in.
  bool PauseAtMiddle = false;
  /// A single cue that only carries its words; it moves on when it passes, hit or not.
  bool TextOnly = false;

  KORDO_FIELDS(_moveId, moveType, moveChannel, displayName, _displayText, PauseAtPlayer,
               PauseAtMiddle, TextOnly)
};

}  // namespace Zentri

template <>
struct std::hash<Zentri::MoveId> {
  std::size_t operator()(const Zentri::MoveId& id) const noexcept {
    return std::hash<std::string>{}(id._moveName) + static_cast<std::size_t>(id._stance);
  }
};

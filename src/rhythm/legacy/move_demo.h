// One entry of the scripted tutorial's demonstration list: the move its cues ask for, the words
// that name it, and how its cues behave on the way in.
#pragma once

#include <string>

#include "content/legacy/move_id.h"
#include "music/moves/move_action.h"

namespace Zentri {

using Kordo::MoveId;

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
};

}  // namespace Zentri

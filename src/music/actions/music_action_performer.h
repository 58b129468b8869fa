// What the timeline needs done when an action falls due. The music floor cannot see the cue
// factory or the message popups, so the timeline's performer (on the rhythm floor) implements
// this and the actions call it.
#pragma once

#include <cstdint>
#include <string>

#include "music/moves/move_action.h"

namespace Zentri {

/// Screen positions of feedback messages; stored as numbers in message actions.
enum class MessagePosition : std::int32_t { CENTER = 0, LEFT = 1, RIGHT = 2, BOTH = 3, NONE = 4 };

namespace MusicActions {

class MusicActionPerformer {
 public:
  virtual ~MusicActionPerformer() = default;
  /// One cue in the action's lane. Never called for MoveType::None.
  virtual void Spawn(const MoveAction& moveAction) = 0;
  virtual void DisplayMessage(const std::string& message, MessagePosition position) = 0;
  /// The beat interval used for cue animation becomes 60 / bpm seconds.
  virtual void SetBPM(float bpm) = 0;
};

}  // namespace MusicActions
}  // namespace Zentri

// What the class's timeline does when an action falls due: a move cue is spawned by the cue
// factory, a message goes to the in-game feedback, a tempo change paces the cue animations.
#pragma once

#include "music/actions/music_action_performer.h"

namespace Zentri {

class CuePerformer : public MusicActions::MusicActionPerformer {
 public:
  void Spawn(const MusicActions::MoveAction& moveAction) override;
  void DisplayMessage(const std::string& message, MessagePosition position) override;
  void SetBPM(float bpm) override;
};

}  // namespace Zentri

/*
 * Passes timeline actions on to the cue factory and the cue session; without a factory, a move is
 * dropped with a warning and a tempo change silently.
 */
#include "session/exercise/cue_performer.h"

#include "platform/log/log.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"

namespace Zentri {

void CuePerformer::Spawn(const MusicActions::MoveAction& moveAction) {
  if (auto* factory = *Kordo::MoveCueFactoryKordo::instance) {
    factory->Spawn(moveAction);
  } else {
    platform::Log::Warning("No cue factory to spawn {}",
                           MusicActions::ToString(moveAction.moveType));
  }
}

void CuePerformer::DisplayMessage(const std::string& message, MessagePosition position) {
  Kordo::CueSession::Get().DisplayMessage(message, static_cast<int>(position));
}

void CuePerformer::SetBPM(float bpm) {
  // A tempo of zero or less is ignored, so the factory keeps the one it had.
  if (auto* factory = *Kordo::MoveCueFactoryKordo::instance; factory && bpm > 0) {
    factory->SetBPM(bpm);
  }
}

}  // namespace Zentri

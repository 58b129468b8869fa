/*
 * Builds, performs and copies the kinds of timed action. Each constructor with arguments first
 * runs the default one, which sets the kind's tag, then fills in the payload and due time. Perform
 * hands the payload to the performer.
 */
#include "music/actions/music_action.h"

#include <utility>

namespace Zentri::MusicActions {

// Keeps the order. Entries must not be null, as each is dereferenced.
MusicActionList CopyList(const MusicActionList& actions) {
  MusicActionList copy;
  copy.reserve(actions.size());
  for (const auto& action : actions) copy.push_back(action->Clone());
  return copy;
}

MusicActionMoveCue::MusicActionMoveCue(const MoveAction& action, float beat, double time)
    : MusicActionMoveCue() {
  moveAction = action;
  beatNumber = beat;
  startTime = time;
}

void MusicActionMoveCue::Perform(MusicActionPerformer& performer) {
  if (moveAction.moveType != MoveType::None) performer.Spawn(moveAction);
}

// The base's copy constructor is protected, so an action held by base pointer can only be copied
// through Clone, which keeps its actual kind.
std::unique_ptr<MusicAction> MusicActionMoveCue::Clone() const {
  return std::unique_ptr<MusicAction>(new MusicActionMoveCue(*this));
}

// `beatNumber` stays 0 here, as it does for tempo and audio actions; only cues are given a beat.
MusicActionMessage::MusicActionMessage(std::string text, MessagePosition where, double displayTime)
    : MusicActionMessage() {
  message = std::move(text);
  position = where;
  startTime = displayTime;
}

void MusicActionMessage::Perform(MusicActionPerformer& performer) {
  performer.DisplayMessage(message, position);
}

std::unique_ptr<MusicAction> MusicActionMessage::Clone() const {
  return std::unique_ptr<MusicAction>(new MusicActionMessage(*this));
}

MusicActionBPM::MusicActionBPM(float trackBPM, double offsetOnArrival) : MusicActionBPM() {
  segmentBPM = trackBPM;
  startTime = offsetOnArrival;
}

void MusicActionBPM::Perform(MusicActionPerformer& performer) {
  performer.SetBPM(segmentBPM);
}

std::unique_ptr<MusicAction> MusicActionBPM::Clone() const {
  return std::unique_ptr<MusicAction>(new MusicActionBPM(*this));
}

MusicActionAudio::MusicActionAudio(std::string wavPath, std::string trackid, double startOffset)
    : MusicActionAudio() {
  wavFilePath = std::move(wavPath);
  trackId = std::move(trackid);
  startTime = startOffset;
}

std::unique_ptr<MusicAction> MusicActionAudio::Clone() const {
  return std::unique_ptr<MusicAction>(new MusicActionAudio(*this));
}

}  // namespace Zentri::MusicActions

// The timed actions a song is choreographed with: each falls due at `startTime` on the song's
// timeline and is then performed (a cue, a message, a tempo change) or, for audio, scheduled by
// the timeline itself. A list of them is one song's choreography.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/records/record.h"
#include "music/actions/music_action_performer.h"
#include "music/moves/move_action.h"

namespace Zentri::MusicActions {

enum class MusicActionType : std::int32_t { MoveCue = 0, Message = 1, BPM = 2, Audio = 3 };

class MusicAction {
 public:
  /// When the action is due on the song's timeline, in seconds.
  double startTime = 0;
  /// Beat index of the analysed track, or the beat counter of a generated segment.
  float beatNumber = 0;
  MusicActionType musicActiontype = MusicActionType::MoveCue;

  MusicAction() = default;
  virtual ~MusicAction() = default;

  virtual void Perform(MusicActionPerformer& performer) { (void)performer; }
  /// Walks the stored fields of the action's actual kind, base fields first.
  virtual void VisitStoredFields(engine::FieldVisitor& visitor) { VisitFields(visitor); }
  virtual std::unique_ptr<MusicAction> Clone() const = 0;

  KORDO_FIELDS(startTime, beatNumber, musicActiontype)

 protected:
  MusicAction(const MusicAction&) = default;
  MusicAction& operator=(const MusicAction&) = default;
};

using MusicActionList = std::vector<std::unique_ptr<MusicAction>>;

/// A deep copy: every action is cloned, audio clips are shared.
MusicActionList CopyList(const MusicActionList& actions);

class MusicActionMoveCue final : public MusicAction {
 public:
  MoveAction moveAction;

  MusicActionMoveCue() { musicActiontype = MusicActionType::MoveCue; }
  MusicActionMoveCue(const MoveAction& action, float beat, double time);

  /// A cue of type None spawns nothing.
  void Perform(MusicActionPerformer& performer) override;
  void VisitStoredFields(engine::FieldVisitor& visitor) override { VisitFields(visitor); }
  std::unique_ptr<MusicAction> Clone() const override;

  KORDO_FIELDS_WITH_BASE(MusicAction, moveAction)
};

class MusicActionMessage final : public MusicAction {
 public:
  MessagePosition position = MessagePosition::CENTER;
  std::string message;

  MusicActionMessage() { musicActiontype = MusicActionType::Message; }
  MusicActionMessage(std::string text, MessagePosition where, double displayTime);

  void Perform(MusicActionPerformer& performer) override;
  void VisitStoredFields(engine::FieldVisitor& visitor) override { VisitFields(visitor); }
  std::unique_ptr<MusicAction> Clone() const override;

  KORDO_FIELDS_WITH_BASE(MusicAction, position, message)
};

class MusicActionBPM final : public MusicAction {
 public:
  float segmentBPM = 0;

  MusicActionBPM() { musicActiontype = MusicActionType::BPM; }
  MusicActionBPM(float trackBPM, double offsetOnArrival);

  void Perform(MusicActionPerformer& performer) override;
  void VisitStoredFields(engine::FieldVisitor& visitor) override { VisitFields(visitor); }
  std::unique_ptr<MusicAction> Clone() const override;

  KORDO_FIELDS_WITH_BASE(MusicAction, segmentBPM)
};

/// Starts the song's audio. Performing it does nothing: the timeline schedules the clip itself.
class MusicActionAudio final : public MusicAction {
 public:
  std::string wavFilePath;
  std::string trackId;
  /// Filled at run time by the audio loaders or by track preloading; never stored.
  engine::Ref<engine::AudioClip> audioClip;

  MusicActionAudio() { musicActiontype = MusicActionType::Audio; }
  MusicActionAudio(std::string wavPath, std::string trackid, double startOffset);

  void VisitStoredFields(engine::FieldVisitor& visitor) override { VisitFields(visitor); }
  std::unique_ptr<MusicAction> Clone() const override;

  KORDO_FIELDS_WITH_BASE(MusicAction, wavFilePath, trackId)
};

}  // namespace Zentri::MusicActions

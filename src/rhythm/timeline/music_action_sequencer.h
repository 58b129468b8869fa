// The timeline of one song: plays a music-action list against the pausable audio clock. Each
// action fires `travelTimeBase` plus the player's audio latency before the moment of the music
// it belongs to, at most one action per frame; audio actions are not performed but scheduled so
// that their music sounds on that moment. The game modes start, pause and stop it, the song
// editor seeks in it, the cue factory reads its travel times.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "music/actions/music_action.h"
#include "music/actions/music_action_performer.h"

namespace Zentri::MusicActions {

class AudioSourceManager;

class MusicActionSequencer : public engine::Component {
 public:
  using OnSequenceEnd = engine::Event<>;
  using OnActionsEnd = engine::Event<>;

  /// A cue's flight time: the delay between an action firing and its music playing.
  static inline engine::Static<double> travelTimeBase{2.0};
  /// How much earlier the whole timeline fires; survival raises it, PlaySequence clears it.
  static inline engine::Static<double> travelTimeCue{0.0};
  static inline engine::Static<MusicActionSequencer*> instance{nullptr};
  /// While an action is being performed, how long ago it fell due, in seconds; zero at any
  /// other time. Actions fire in the frame after they fall due, so a cue spawned for one starts
  /// that far into its flight and still meets the player on its beat.
  static inline engine::Static<double> performingLateBy{0.0};

  /// The source pool below the sequencer's object, found when it starts.
  engine::Ref<AudioSourceManager> audioSourceManager;
  /// Performs every action but audio; set by the floor that spawns cues and shows messages.
  MusicActionPerformer* performer = nullptr;

  /// Raised once when every action has fired and no music plays.
  OnSequenceEnd onSequenceEnd;
  /// Raised once when every action has fired.
  OnActionsEnd onActionsEnd;

  bool isRunning() const { return isRunning_; }
  /// Local clock seconds since the timeline started, the cue lead-in included.
  double currentTime() const { return currentTime_; }
  /// The list being played; null when stopped.
  const MusicActionList* actionsList() const { return actionsList_.get(); }
  int currentActionIndex() const { return currentActionIndex_; }
  bool sequenceOver() const { return sequenceOver_; }
  bool actionsOver() const { return actionsOver_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Takes the list and starts once its first music is loaded. A running timeline goes on
  /// with the new list under its old start until then.
  void PlaySequence(MusicActionList actions);
  /// The same with a list made ahead, which the timeline then shares.
  void PlaySequence(std::shared_ptr<MusicActionList> actions);
  /// Replaces the list; index, start time and flags stay.
  void UpdateSequence(MusicActionList actions);
  void Stop();
  /// A repeated request is ignored.
  void Pause(bool doPause);
  /// Moves the timeline to `trackTime` on its own clock (the lead-in included): the music goes
  /// to the moment that the cues now arriving belong to, and the actions not yet due follow.
  /// While not running the seek waits for the next resume.
  void SeekToTime(double trackTime);

  /// When the list's action would fire, in local clock seconds.
  double FireTime(const MusicAction& action) const;

 private:
  void PreloadFirstMusicAction();
  engine::Routine LoadFirstMusicAction(std::shared_ptr<MusicActionList> keep,
                                       MusicActionAudio& audioAction);
  engine::Routine LoadAndSchedule(std::shared_ptr<MusicActionList> keep, double startTime,
                                  MusicActionAudio& audioAction);
  void SeekTimeLine();
  /// Puts the music of every audio action already due where the timeline now stands.
  void RealignMusic();
  void Fire(MusicAction& action, double fireTime, double now);

  bool isRunning_ = false;
  std::shared_ptr<MusicActionList> actionsList_;
  int currentActionIndex_ = 0;
  double dspStartTime_ = 0;
  double startTimeCorrection_ = 0;
  bool sequenceOver_ = false;
  bool actionsOver_ = false;
  double currentTime_ = 0;
  double pausedSeekTime_ = -1;
  engine::RoutineId loading_ = 0;
  bool warnedNoPerformer_ = false;
};

}  // namespace Zentri::MusicActions

// The pool of audio sources that song music plays through: clips are scheduled on the pausable
// audio clock so that they start on their exact sample, paused and resumed with the game
// (a start still ahead moves by the paused span), sought, and freed once they have finished.
// It also loads the clip of an audio action, from the track library or the packed resources.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "music/actions/music_action.h"
#include "rhythm/clock/clip_sources.h"

namespace Zentri::MusicActions {

class AudioSourceManager : public engine::Component {
 public:
  struct ScheduledAudioSource {
    engine::Ref<engine::AudioSource> audioSource;
    /// Local clock seconds at which its clip was scheduled to start.
    double scheduledStartTime = 0;
  };

  std::vector<ScheduledAudioSource> audioSources;
  int noofAudioSources = 0;
  std::string resourcesPath = "TrackData/";
  std::string survivalPath = "Kordo/Survival/";

  /// Set by the scene; without them loads fail with their messages. Not owned.
  TrackAudioLibrary* trackLibrary = nullptr;
  PackedClipResources* packedClips = nullptr;

  /// Gathers the sources on this object and the active objects below it, in that order.
  void Start() override;
  /// Frees finished clips while the timeline runs.
  void Update() override;

  /// True when that source holds no clip.
  bool IsAudioSourceReady(int sourceIndex) const;
  /// Plays `clip` on the first free source from `localDspTime` of the local clock on, starting
  /// `clipPosition` seconds into it. A time in the past or a full pool drops the clip (logged).
  void PlayScheduledClip(double localDspTime, const engine::Ref<engine::AudioClip>& clip,
                         double clipPosition = 0);
  void LoadAndPlayScheduledClip(double localDspTime, MusicActionAudio& musicActionAudio);
  /// The action must outlive these routines.
  engine::Routine CRLoadAndPlayScheduledClip(double localDspTime,
                                             MusicActionAudio& musicActionAudio);
  engine::Routine LoadMusicActionAudio(MusicActionAudio& musicActionAudio);
  engine::Routine LoadMusicActionAudioResources(MusicActionAudio& audioAction, std::string path);
  engine::Routine LoadMusicActionAudioClip(MusicActionAudio& audioAction);

  /// Every source lets go of its clip (the clip itself stays).
  void Clear();
  void Pause(bool pause);
  void PauseAllAudioSources();
  /// Resumes every source; a start still ahead moves later by the paused span.
  void UnPauseAllAudioSources();
  /// Every playing source jumps to `trackTime` seconds into its clip.
  void SeekToPoint(double trackTime);
  /// No source both holds a clip and plays.
  bool IsAudioOver() const;

 private:
  static bool InSurvival();
  engine::Routine StartTimerWhenDue(double delay);
};

}  // namespace Zentri::MusicActions

// Plays clips from an object: one main clip that can be scheduled on the audio clock, paused,
// sought and looped, and any number of one-shots on top. A positioned source is attenuated and
// panned from the AudioListener each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioListener;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  /// A copy takes the settings; it plays nothing until told.
  AudioSource(const AudioSource& other);

  /// Another clip given while one plays stops it; the new one plays at the next Play.
  Ref<AudioClip> clip;
  /// None routes into "Master".
  Ref<AudioMixerGroup> outputAudioMixerGroup;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  /// 0 flat, 1 fully positioned.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  bool mute = false;

  /// Starts the clip now, from the start or from where Time was set.
  void Play();
  void PlayDelayed(double seconds);
  /// Starts the clip at `dspTime` of the mixer clock, on that very sample. A clip still waiting
  /// for its start just has the start moved.
  void PlayScheduled(double dspTime);
  /// Moves the start of a clip still waiting for it; does nothing once the clip sounds.
  void SetScheduledStartTime(double dspTime);
  void Stop();
  void Pause();
  void UnPause();
  /// True from Play (or a schedule) until the clip ends or is stopped, except while paused.
  bool IsPlaying() const;
  /// True while Pause holds a clip that has not yet ended.
  bool IsPaused() const;

  /// Seconds into the clip; setting it seeks, or sets where the next Play begins.
  double Time() const;
  void SetTime(double seconds);
  /// The same in sample frames of the clip.
  std::int64_t TimeSamples() const;
  void SetTimeSamples(std::int64_t samples);

  /// Plays `oneShot` once over whatever the source plays, at volume × volumeScale.
  void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Mixer;
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  Mixer& GetMixer() const;
  VoiceParams ParamsFor(float volumeScale, bool loops) const;
  void StartVoice(std::int64_t startSample);
  /// Keeps volume, pitch, loop, routing and panning of the voices in step with the fields.
  void RefreshVoices();

  VoiceId voice_;
  Ref<AudioClip> voiceClip_;  // what voice_ plays
  std::vector<OneShot> oneShots_;
  double startPosition_ = 0;  // clip frames, for the next Play
  bool registered_ = false;
};

}  // namespace engine

/*
 * Turns a source's fields into mixer voices. The main clip has one voice, replaced at each start,
 * and every one-shot has its own; the source keeps only their ids and asks the mixer whether they
 * are still alive. While enabled it is registered with the mixer, which calls RefreshVoices at the
 * end of the frame, so changes to volume, pitch, routing or place reach running voices there and
 * not when the field is set.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/spatial_gain.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

// Voice ids, the start position and the registration keep their defaults, so the copy cannot steer
// the original's voices and registers through its own OnEnable.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      mute(other.mute) {}

Mixer& AudioSource::GetMixer() const {
  return World::Current().GetService<Mixer>();
}

void AudioSource::OnEnable() {
  GetMixer().Register(*this);
  registered_ = true;
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (!registered_) return;
  Stop();
  GetMixer().Unregister(*this);
  registered_ = false;
}

VoiceParams AudioSource::ParamsFor(float volumeScale, bool loops) const {
  StereoGain gain;
  if (spatialBlend > 0) {
    StereoGain spatial;
    // With no listener enabled, a positioned source falls back to the default StereoGain.
    if (const auto* listener = AudioListener::Current()) {
      spatial = SpatialGain(transform.Position(), listener->transform.Position(),
                            listener->transform.Rotation(), minDistance, maxDistance);
    }
    gain = Blend(spatial, spatialBlend);
  }
  // A negative volume counts as 0. A volume of 0.5 with a one-shot scale of 0.5 gives a level of
  // 0.25.
  const float level = mute ? 0.0f : std::max(0.0f, volume) * volumeScale;
  return {.group = outputAudioMixerGroup.Get(),
          .gainLeft = gain.left * level,
          .gainRight = gain.right * level,
          .pitch = pitch,
          .loop = loops};
}

void AudioSource::StartVoice(std::int64_t startSample) {
  Mixer& mixer = GetMixer();
  // Only the main voice gives way; one-shots play on.
  mixer.Stop(voice_);
  voice_ = {};
  if (!clip) return;
  voice_ = mixer.Play(*clip, ParamsFor(1, loop), startSample, startPosition_);
  voiceClip_ = clip;
  // The position set by SetTime serves one start; the next Play begins at 0 again.
  startPosition_ = 0;
}

void AudioSource::Play() {
  StartVoice(GetMixer().DspSamples());
}

void AudioSource::PlayDelayed(double seconds) {
  Mixer& mixer = GetMixer();
  // A negative delay counts as none; 0.5 s at 48000 Hz is 24000 samples from now.
  StartVoice(mixer.DspSamples() + std::llround(std::max(0.0, seconds) * mixer.SampleRate()));
}

void AudioSource::PlayScheduled(double dspTime) {
  Mixer& mixer = GetMixer();
  if (mixer.IsAlive(voice_) && !mixer.HasStarted(voice_)) {
    mixer.Schedule(voice_, mixer.SampleAt(dspTime));
    // The waiting voice may have been paused, and a paused voice would let its new start time go
    // by in silence.
    mixer.Resume(voice_);
    return;
  }
  StartVoice(mixer.SampleAt(dspTime));
}

void AudioSource::SetScheduledStartTime(double dspTime) {
  Mixer& mixer = GetMixer();
  if (mixer.IsAlive(voice_) && !mixer.HasStarted(voice_)) {
    mixer.Schedule(voice_, mixer.SampleAt(dspTime));
  }
}

void AudioSource::Stop() {
  Mixer& mixer = GetMixer();
  mixer.Stop(voice_);
  voice_ = {};
  for (const auto& shot : oneShots_) mixer.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  Mixer& mixer = GetMixer();
  mixer.Pause(voice_);
  for (const auto& shot : oneShots_) mixer.Pause(shot.voice);
}

void AudioSource::UnPause() {
  Mixer& mixer = GetMixer();
  mixer.Resume(voice_);
  for (const auto& shot : oneShots_) mixer.Resume(shot.voice);
}

bool AudioSource::IsPlaying() const {
  // A clip swapped in the field counts as not playing at once, though its old voice runs until
  // RefreshVoices stops it.
  return clip == voiceClip_ && GetMixer().IsPlaying(voice_);
}

bool AudioSource::IsPaused() const {
  const Mixer& mixer = GetMixer();
  return clip == voiceClip_ && mixer.IsAlive(voice_) && !mixer.IsPlaying(voice_);
}

double AudioSource::Time() const {
  const AudioClip* playing = clip.Get();
  if (!playing) return 0;
  return static_cast<double>(TimeSamples()) / playing->Frequency();
}

void AudioSource::SetTime(double seconds) {
  if (const AudioClip* playing = clip.Get()) {
    SetTimeSamples(std::llround(std::max(0.0, seconds) * playing->Frequency()));
  }
}

std::int64_t AudioSource::TimeSamples() const {
  const Mixer& mixer = GetMixer();
  // With no living voice this is where the next Play will begin, which is 0 unless SetTime or
  // SetTimeSamples set it.
  const double frames = mixer.IsAlive(voice_) ? mixer.Position(voice_) : startPosition_;
  return static_cast<std::int64_t>(std::floor(frames));
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
  const auto frames = static_cast<double>(std::max<std::int64_t>(0, samples));
  Mixer& mixer = GetMixer();
  if (mixer.IsAlive(voice_)) {
    mixer.Seek(voice_, frames);
  } else {
    startPosition_ = frames;
  }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
  const AudioClip* shot = oneShot.Get();
  if (!shot) return;
  Mixer& mixer = GetMixer();
  // Ids of finished shots are dropped before another is added, so the list does not grow by every
  // shot ever played.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.IsAlive(s.voice); });
  const VoiceId voice = mixer.Play(*shot, ParamsFor(volumeScale, false), mixer.DspSamples());
  if (voice) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::RefreshVoices() {
  Mixer& mixer = GetMixer();
  // Must come before the check below: Stop makes IsAlive false at once, so the old voice's id is
  // cleared in the same call and gets no more parameters.
  if (voice_ && clip != voiceClip_) mixer.Stop(voice_);
  if (voice_ && !mixer.IsAlive(voice_)) voice_ = {};
  if (voice_) mixer.SetParams(voice_, ParamsFor(1, loop));
  std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.IsAlive(s.voice); });
  for (const auto& shot : oneShots_)
    mixer.SetParams(shot.voice, ParamsFor(shot.volumeScale, false));
}

}  // namespace engine

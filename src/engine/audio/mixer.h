// The engine's mixer: its groups and their exposed parameters, the voices that play clips, and
// the audio clock. With a device the audio thread renders and the clock is eased between its
// blocks; without one the mixer renders here each frame exactly the samples that the world's
// clock moved (silently on a real clock, and exactly repeatable on a virtual one), so the
// clock never stops and a test can capture what would have been heard.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_renderer.h"
#include "engine/audio/dsp_clock.h"
#include "engine/core/world.h"
#include "platform/audio/audio_device.h"

namespace engine {

class AudioSource;

/// Names one voice; it reads as ended once the voice has finished or been stopped.
struct VoiceId {
  int slot = -1;
  std::uint32_t generation = 0;
  explicit operator bool() const { return slot >= 0; }
};

/// How a voice is to play; the gains already hold volume and panning.
struct VoiceParams {
  AudioMixerGroup* group = nullptr;  // none: straight into "Master"
  float gainLeft = 1;
  float gainRight = 1;
  float pitch = 1;
  bool loop = false;
  bool operator==(const VoiceParams&) const = default;
};

class Mixer : public Service {
 public:
  /// The rate of the game's own clips and songs, so that offline a voice reads its samples
  /// straight.
  static constexpr int kOfflineRate = 44100;

  explicit Mixer(World& world);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Opens the sound card; without one (or on a virtual clock) the mixer goes on rendering
  /// offline and this returns false after one line in the log. Call it before sounds play.
  bool OpenDevice(const platform::AudioDevice::Options& options = {});
  void CloseDevice();
  bool HasDevice() const { return device_.IsOpen(); }
  int SampleRate() const { return renderer_->SampleRate(); }
  /// The time from rendering a sample to hearing it; 0 without a device.
  double OutputLatency() const { return device_.LatencySeconds(); }

  /// The audio clock in seconds since the mixer began: smooth, never backwards.
  double DspTime();
  /// The mixer's sample count, the clock behind DspTime.
  std::int64_t DspSamples() const { return renderer_->SamplesRendered(); }
  /// The sample of the mixer clock at which something scheduled for `dspTime` sounds.
  std::int64_t SampleAt(double dspTime) const;

  // Groups. "Master" always exists, with "Music", "SFX", "Voice", "Ambience" and
  // "AmbientMusic" below it.
  AudioMixerGroup& Master() { return *groups_.front(); }
  AudioMixerGroup* FindGroup(std::string_view name) const;
  /// Throws std::invalid_argument for a taken name or when the mixer has no room for more.
  AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup& parent);
  void SetVolume(AudioMixerGroup& group, float decibels);
  /// Makes a group's volume settable by name.
  void ExposeParameter(std::string name, AudioMixerGroup& group);
  /// False for a name that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;
  /// The linear gain from this group to the output.
  float EffectiveGain(const AudioMixerGroup& group) const;

  // Voices, for AudioSource. A voice holds its clip's samples until it ends, even when the
  // clip itself is destroyed.
  /// Starts `clip` at `startSample` of the clock (or at once when that lies behind), from
  /// `position` frames in. None when every voice is busy.
  VoiceId Play(const AudioClip& clip, const VoiceParams& params, std::int64_t startSample,
               double position = 0, bool paused = false);
  void SetParams(VoiceId voice, const VoiceParams& params);
  /// Moves the start of a voice that has not yet started; one that has goes on unchanged.
  void Schedule(VoiceId voice, std::int64_t startSample);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void Seek(VoiceId voice, double position);
  void Stop(VoiceId voice);
  /// Playing or waiting for its start, not paused.
  bool IsPlaying(VoiceId voice) const;
  /// Not yet ended or stopped (paused voices are alive).
  bool IsAlive(VoiceId voice) const;
  bool HasStarted(VoiceId voice) const;
  /// Frames into the clip.
  double Position(VoiceId voice) const;

  /// Sources keep their voices' gains and panning up to date each frame while enabled.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  /// Offline only: keeps every rendered sample (interleaved stereo) from now until TakeCapture.
  void StartCapture();
  std::vector<float> TakeCapture();

  /// Renders offline up to the world clock, applying what was asked so far; the world does
  /// this at the start of each frame.
  void RenderOffline();

 private:
  struct Slot {
    bool busy = false;
    bool stopped = false;
    bool paused = false;
    std::uint32_t generation = 0;
    AudioClip::Samples samples;  // released here, on the main thread, once the voice ends
    VoiceParams params;
    std::optional<double> pendingSeek;
    std::uint64_t seekSequence = 0;
  };

  const Slot* Find(VoiceId voice) const;
  Slot* Find(VoiceId voice);
  bool Send(AudioCommand command);
  AudioCommand CommandFor(AudioCommandType type, VoiceId voice) const;
  void SendGroupGains();
  void EndOfFrame();
  void ReleaseEnded();
  double ReadClock();

  World& world_;
  std::unique_ptr<AudioRenderer> renderer_;
  platform::AudioDevice device_;
  std::optional<DspClock> dspClock_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::unordered_map<std::string, AudioMixerGroup*> parameters_;
  std::array<Slot, AudioRenderer::kMaxVoices> slots_{};
  std::vector<AudioSource*> sources_;
  std::vector<float> scratch_;
  std::vector<float> capture_;
  bool capturing_ = false;
  double clockStart_ = 0;         // the world clock when offline rendering began
  std::int64_t offlineBase_ = 0;  // the sample count at that moment
  double lastDspTime_ = 0;
  bool warnedFull_ = false;
  World::SystemId renderSystem_ = 0;
  World::SystemId endSystem_ = 0;

  // The device thread's last report, read by the main thread for the eased clock.
  struct alignas(64) Report {
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<std::int64_t> samples{0};
    std::atomic<double> at{0};
  };
  Report report_;
  void OnDeviceBlock(float* out, int frames);
};

}  // namespace engine

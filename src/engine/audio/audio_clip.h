// A sound held in memory: interleaved float samples with their channel count and rate. The
// samples are shared and never change once the clip is made, so voices on the audio thread read
// them without locking, and a clip destroyed while it plays stays audible until its voices end.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip : public Object {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  /// `interleaved` holds frames of `channels` values each; throws std::invalid_argument when the
  /// channel count, the rate or the number of values does not fit.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);
  /// A clip made ahead of its sound, which Fill gives it later: silent and of no length until
  /// then. Making the clip early lets decoded samples become a clip without taking storage.
  explicit AudioClip(std::string name);
  /// A song's samples are handed back to the system beside the game: giving back tens of
  /// megabytes takes milliseconds.
  ~AudioClip() override;

  std::string name;
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  /// Length in sample frames (samples per channel).
  std::int64_t LengthSamples() const { return frames_; }
  double Length() const { return static_cast<double>(frames_) / frequency_; }

  /// Clips are made from decoded samples and are never streamed, so their data is always loaded;
  /// loaders keep their own state until the clip exists.
  AudioDataLoadState LoadState() const { return AudioDataLoadState::Loaded; }
  bool LoadAudioData() const { return true; }

  /// Copies interleaved values from frame `offsetFrames` on into `out`, as many as fit in both;
  /// returns false (copying nothing) when the offset lies outside the clip.
  bool GetData(std::span<float> out, std::int64_t offsetFrames) const;
  const Samples& Data() const { return samples_; }
  /// Gives a clip made ahead its decoded samples, before anything plays it; throws as the
  /// constructor does when they do not fit.
  void Fill(int channels, int frequency, Samples interleaved);

 private:
  int channels_ = 1;
  int frequency_ = 48000;
  std::int64_t frames_ = 0;
  Samples samples_;
};

}  // namespace engine

// Decoded audio as every reader hands it over: interleaved float samples with their channel count
// and rate; and the limits a decoder keeps to, since the player's files cannot be trusted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // frames * channels values, channels interleaved, in [-1, 1]

  std::int64_t Frames() const {
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
  }
};

/// A decoder stops with a failure rather than hold more than this; the length a file claims is
/// never used to allocate.
struct AudioLimits {
  double maxSeconds = 30 * 60;
};

/// The widest layout and the range of rates that any reader accepts.
inline constexpr int kMaxAudioChannels = 8;
inline constexpr int kMaxSampleRate = 384000;

/// What a reader gives: the audio, or none and a sentence on why.
struct DecodedAudio {
  AudioData audio;
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

}  // namespace platform

/*
 * Checks, holds and hands out a clip's samples. Both constructors leave samples_ non-null, and
 * Fill replaces it only after its checks have passed, so a throw leaves the clip as it was. Voices
 * may share the buffer, so the destructor looks at who else holds it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fmt/format.h>

namespace engine {

AudioClip::AudioClip(std::string clipName, int channels, int frequency,
                     std::vector<float> interleaved)
    : name(std::move(clipName)) {
  Fill(channels, frequency, std::make_shared<const std::vector<float>>(std::move(interleaved)));
}

AudioClip::AudioClip(std::string clipName) : name(std::move(clipName)) {
  // One empty buffer serves all unfilled clips, so readers need no null check.
  static const Samples kSilence = std::make_shared<const std::vector<float>>();
  samples_ = kSilence;
}

void AudioClip::Fill(int channels, int frequency, Samples interleaved) {
  if (channels < 1 || channels > 8) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} channels (1 to 8 allowed)", name, channels));
  }
  if (frequency < 1000 || frequency > 384000) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} Hz is not a sample rate", name, frequency));
  }
  if (!interleaved) interleaved = std::make_shared<const std::vector<float>>();
  if (interleaved->size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} values do not make whole frames of {} channels", name,
                    interleaved->size(), channels));
  }
  channels_ = channels;
  frequency_ = frequency;
  frames_ = static_cast<std::int64_t>(interleaved->size()) / channels;
  samples_ = std::move(interleaved);
}

AudioClip::~AudioClip() {
  // Below this the release is quicker than starting a thread.
  constexpr std::size_t kReleasedBeside = std::size_t{1} << 20;
  // With another holder left, the last one to let go frees the buffer. The limit is 1048576
  // values, about 11 seconds of stereo at 48000 Hz.
  if (samples_ && samples_.use_count() == 1 && samples_->size() >= kReleasedBeside) {
    try {
      // The body is empty on purpose: the lambda owns the samples, and they are freed when the
      // thread destroys it.
      std::thread([samples = std::move(samples_)] {}).detach();
    } catch (const std::system_error&) {
      // No thread to spare: released here, as any smaller clip is.
    }
  }
}

bool AudioClip::GetData(std::span<float> out, std::int64_t offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames > frames_) return false;
  const auto begin = static_cast<std::size_t>(offsetFrames) * channels_;
  // An offset right at the end copies nothing and still returns true. For 10 stereo frames, offset
  // 8 leaves 4 values; the rest of a longer `out` stays untouched.
  const auto count = std::min(out.size(), samples_->size() - begin);
  std::copy_n(samples_->begin() + static_cast<std::ptrdiff_t>(begin), count, out.begin());
  return true;
}

}  // namespace engine

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

AudioClip::AudioClip(std::string clipName, int channels, int frequency,
                     std::vector<float> interleaved)
    : name(std::move(clipName)), channels_(channels), frequency_(frequency) {
  if (channels < 1 || channels > 8) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} channels (1 to 8 allowed)", name, channels));
  }
  if (frequency < 1000 || frequency > 384000) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} Hz is not a sample rate", name, frequency));
  }
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument(
        fmt::format("Audio clip \"{}\": {} values do not make whole frames of {} channels", name,
                    interleaved.size(), channels));
  }
  frames_ = static_cast<std::int64_t>(interleaved.size()) / channels;
  samples_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
}

bool AudioClip::GetData(std::span<float> out, std::int64_t offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames > frames_) return false;
  const auto begin = static_cast<std::size_t>(offsetFrames) * channels_;
  const auto count = std::min(out.size(), samples_->size() - begin);
  std::copy_n(samples_->begin() + static_cast<std::ptrdiff_t>(begin), count, out.begin());
  return true;
}

}  // namespace engine

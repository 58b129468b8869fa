// Clips with known sample values, so that a test can tell which sample of a clip it hears.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace kordo::testing {

/// Mono, every sample `value`.
inline engine::Ref<engine::AudioClip> ConstantClip(engine::World& world, double seconds,
                                                   float value = 0.5f, int rate = 48000) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate), value);
  return world.Own(std::make_unique<engine::AudioClip>("constant", 1, rate, std::move(samples)));
}

/// Mono, sample i is i / 2^20: exact in a float, and each sample tells its own index.
inline engine::Ref<engine::AudioClip> RampClip(engine::World& world, int frames, int rate = 48000) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = i / 1048576.0f;
  return world.Own(std::make_unique<engine::AudioClip>("ramp", 1, rate, std::move(samples)));
}

/// Mono, whole periods of a sine of amplitude 0.5, so that it loops seamlessly.
inline engine::Ref<engine::AudioClip> SineClip(engine::World& world, double frequency, int periods,
                                               int rate) {
  const auto frames = static_cast<std::size_t>(std::lround(periods * rate / frequency));
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * frequency *
                                                    static_cast<double>(i) / rate));
  }
  return world.Own(std::make_unique<engine::AudioClip>("sine", 1, rate, std::move(samples)));
}

/// The index of the first stereo frame with a sound in it; -1 when all is silent.
inline long FirstSounding(const std::vector<float>& stereo) {
  for (std::size_t i = 0; i < stereo.size(); ++i) {
    if (stereo[i] != 0.0f) return static_cast<long>(i / 2);
  }
  return -1;
}

/// The loudest left sample of a stereo capture.
inline float LoudestLeft(const std::vector<float>& stereo) {
  float peak = 0;
  for (std::size_t i = 0; i < stereo.size(); i += 2) peak = std::max(peak, std::abs(stereo[i]));
  return peak;
}

}  // namespace kordo::testing

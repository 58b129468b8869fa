// The few building blocks that every generated sound is made of: noise, swept tones, envelopes,
// filters and level. Everything is mono at GlobalAudioConfiguration's rate, and plain functions
// of their inputs, so the same seed always gives the same sound.
#pragma once

#include <cstdint>
#include <vector>

namespace Zentri::SoundEffects::Synth {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

int Frames(double seconds);
Buffer Silence(double seconds);

/// White noise in [-1, 1] from `seed`.
Buffer Noise(double seconds, std::uint32_t seed);
/// A sine whose pitch glides exponentially from `fromHz` to `toHz`; the glide takes `glide` s.
Buffer Tone(double seconds, double fromHz, double toHz, double glide);

/// Multiplies by a curve that rises over `attack` s and then decays by e every `decay` s.
void Envelope(Buffer& buffer, double attack, double decay);
/// Multiplies by a rise over `attack`, a hold, and a release over the last `release` s.
void Window(Buffer& buffer, double attack, double release);

/// One-pole filters at a fixed cut-off.
void LowPass(Buffer& buffer, double hz);
void HighPass(Buffer& buffer, double hz);
/// A resonant band-pass whose centre moves from `fromHz` to `toHz` over the buffer, with a
/// bend towards `midHz` halfway when it is positive.
void BandSweep(Buffer& buffer, double fromHz, double midHz, double toHz, double q);

/// Adds `part` × `gain` into `into` from `atSeconds` on, growing `into` as needed.
void Mix(Buffer& into, const Buffer& part, double gain = 1, double atSeconds = 0);
/// Scales so that the highest sample has this level in dBFS.
void NormalizePeak(Buffer& buffer, double decibels);
/// Blends the last `fade` s into the first, so that the buffer loops without a seam.
void MakeLoop(Buffer& buffer, double fade);

/// The highest absolute sample in dBFS.
double PeakDecibels(const Buffer& buffer);
/// The loudest 50 ms of the buffer, as RMS in dBFS: how loud the sound is heard at its height.
double LoudnessDecibels(const Buffer& buffer);

}  // namespace Zentri::SoundEffects::Synth

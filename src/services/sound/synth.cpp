/*
 * Makes and shapes sounds as plain vectors of samples: some functions return a new buffer, others
 * rewrite one in place, and Mix lays one over another. Times in seconds become sample counts
 * through Frames. Filter states and phases are locals, so each call starts from rest and carries
 * nothing over to the next. Order matters to the caller: a filter or Mix after NormalizePeak moves
 * the peak away from the level just set.
 */
#include "services/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zentri::SoundEffects::Synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Seconds(std::size_t frame) {
  return static_cast<double>(frame) / kRate;
}

}  // namespace

// Rounds to the nearest frame, so 0.05 s gives 2205. Negative times give 0, which keeps the casts
// to an unsigned size from wrapping to a huge length.
int Frames(double seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

Buffer Silence(double seconds) {
  return Buffer(static_cast<std::size_t>(Frames(seconds)), 0.0f);
}

Buffer Noise(double seconds, std::uint32_t seed) {
  Buffer out = Silence(seconds);
  // The + 1 starts seed 0 at state 1; a xorshift state of 0 would stay 0.
  std::uint32_t state = seed * 2654435761u + 1;
  for (float& sample : out) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    sample = static_cast<float>(state / 2147483648.0 - 1.0);
  }
  return out;
}

Buffer Tone(double seconds, double fromHz, double toHz, double glide) {
  Buffer out = Silence(seconds);
  // The pitch moves by one fixed factor per sample until the glide ends.
  const std::size_t glideFrames = glide > 0 ? static_cast<std::size_t>(Frames(glide)) : 0;
  // The same ratio each sample makes the glide even to the ear: 200 to 800 Hz in 0.02 s is 882
  // frames of 4^(1/882), passing 400 Hz halfway. A glide needs both pitches above zero.
  const double factor =
      glideFrames > 0 ? std::pow(toHz / fromHz, 1.0 / static_cast<double>(glideFrames)) : 1.0;
  double hz = glideFrames > 0 ? fromHz : toHz;
  double phase = 0;
  std::size_t i = 0;
  // A glide longer than the buffer is cut short before it reaches toHz, and the steady loop then
  // has nothing left to do.
  for (; i < std::min(glideFrames, out.size()); ++i) {
    hz *= factor;
    // Summing the phase keeps the wave continuous while hz changes; the steady part starts from
    // the same phase, so there is no click where they meet.
    phase += kTwoPi * hz / kRate;
    out[i] = static_cast<float>(std::sin(phase));
  }
  // At a steady pitch a rotating phasor does the same without a sine per sample; in doubles
  // it stays on the unit circle for far longer than any sound here lasts.
  const double stepCos = std::cos(kTwoPi * toHz / kRate), stepSin = std::sin(kTwoPi * toHz / kRate);
  double re = std::cos(phase), im = std::sin(phase);
  for (; i < out.size(); ++i) {
    // im still needs the old re, so the new one waits in nextRe.
    const double nextRe = re * stepCos - im * stepSin;
    im = re * stepSin + im * stepCos;
    re = nextRe;
    out[i] = static_cast<float>(im);
  }
  return out;
}

// The decay runs from the first frame, alongside the rise, so with an attack the gain peaks below
// 1. An attack of 0 skips the rise; decay must be above 0.
void Envelope(Buffer& buffer, double attack, double decay) {
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const double t = Seconds(i);
    const double rise = attack > 0 ? 1 - std::exp(-t / attack) : 1.0;
    buffer[i] *= static_cast<float>(rise * std::exp(-t / decay));
  }
}

void Window(Buffer& buffer, double attack, double release) {
  const double length = Seconds(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const double t = Seconds(i);
    double gain = 1;
    if (attack > 0 && t < attack) gain = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    // In a buffer shorter than attack plus release the two ramps overlap and their gains multiply.
    if (release > 0 && length - t < release) {
      gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / release);
    }
    buffer[i] *= static_cast<float>(gain);
  }
}

void LowPass(Buffer& buffer, double hz) {
  // The share of the gap to the input that the state closes per sample: about 0.13 at 1000 Hz.
  const double a = 1 - std::exp(-kTwoPi * hz / kRate);
  double state = 0;
  for (float& sample : buffer) {
    state += a * (sample - state);
    sample = static_cast<float>(state);
  }
}

void HighPass(Buffer& buffer, double hz) {
  const double a = 1 - std::exp(-kTwoPi * hz / kRate);
  double low = 0;
  for (float& sample : buffer) {
    low += a * (sample - low);
    sample = static_cast<float>(sample - low);
  }
}

void BandSweep(Buffer& buffer, double fromHz, double midHz, double toHz, double q) {
  // A state-variable filter, retuned every sample; stable while the centre stays below a
  // sixth of the rate.
  double low = 0, band = 0;
  const std::size_t half = buffer.size() / 2;
  // At least 1, so that a buffer of one sample or none doesn't divide by zero.
  const double legs = static_cast<double>(std::max<std::size_t>(1, half));
  if (midHz <= 0) midHz = std::sqrt(fromHz * toHz);  // the geometric middle: one even sweep
  const double rise = std::pow(midHz / fromHz, 1 / legs);
  const double fall = std::pow(toHz / midHz, 1 / legs);
  double hz = fromHz;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    hz *= i < half ? rise : fall;
    // The cap of 7350 Hz gives f = 1. It limits only the coefficient; hz itself sweeps on, so the
    // centre comes back below the cap on time.
    const double f = 2 * std::sin(std::numbers::pi * std::min(hz, kRate / 6.0) / kRate);
    low += f * band;
    const double high = buffer[i] - low - band / q;
    band += f * high;
    buffer[i] = static_cast<float>(band);
  }
}

void Mix(Buffer& into, const Buffer& part, double gain, double atSeconds) {
  const auto at = static_cast<std::size_t>(Frames(atSeconds));
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[at + i] += static_cast<float>(part[i] * gain);
}

void NormalizePeak(Buffer& buffer, double decibels) {
  float peak = 0;
  for (float sample : buffer) peak = std::max(peak, std::abs(sample));
  // A silent buffer stays as it is, since dividing by its peak would fill it with NaN.
  if (peak <= 0) return;
  const auto scale = static_cast<float>(std::pow(10.0, decibels / 20) / peak);
  for (float& sample : buffer) sample *= scale;
}

void MakeLoop(Buffer& buffer, double fade) {
  // At most half the buffer, so that the blended head and tail never overlap.
  const auto frames = std::min(static_cast<std::size_t>(Frames(fade)), buffer.size() / 2);
  if (frames == 0) return;
  const std::size_t tail = buffer.size() - frames;
  for (std::size_t i = 0; i < frames; ++i) {
    // Equal power, as the two ends are unrelated noise.
    const double along = (static_cast<double>(i) + 0.5) / static_cast<double>(frames);
    const double in = std::sin(along * std::numbers::pi / 2);
    const double out = std::cos(along * std::numbers::pi / 2);
    // The first frame is almost all tail, so it follows on from the last frame kept when the loop
    // wraps. The tail is then cut, leaving a 1 s buffer with a 0.1 s fade at 0.9 s.
    buffer[i] = static_cast<float>(buffer[i] * in + buffer[tail + i] * out);
  }
  buffer.resize(tail);
}

double PeakDecibels(const Buffer& buffer) {
  float peak = 0;
  for (float sample : buffer) peak = std::max(peak, std::abs(sample));
  return peak > 0 ? 20 * std::log10(peak) : -200.0;
}

// Slides a sum of squares along, adding the new sample and dropping the one that leaves the
// window. A buffer shorter than the window is averaged over its own length, and silence gives -200
// instead of minus infinity.
double LoudnessDecibels(const Buffer& buffer) {
  const auto window = static_cast<std::size_t>(Frames(0.05));
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    sum += static_cast<double>(buffer[i]) * buffer[i];
    if (i >= window) sum -= static_cast<double>(buffer[i - window]) * buffer[i - window];
    loudest = std::max(loudest, sum);
  }
  const double mean =
      loudest / static_cast<double>(std::min(window, std::max<std::size_t>(1, buffer.size())));
  return mean > 0 ? 10 * std::log10(mean) : -200.0;
}

}  // namespace Zentri::SoundEffects::Synth

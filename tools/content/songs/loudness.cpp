/*
 * Measures loudness and true peak of interleaved stereo, and brings a song to a target level under
 * a ceiling. IntegratedLoudness filters both channels, averages power over overlapping blocks and
 * gates out the quiet ones. Normalise repeats a cycle of gain, Limit and a new measurement,
 * because limiting itself lowers the loudness. PeakDb and Limit share the same interpolated peak
 * estimate, so the ceiling is applied to the quantity that is reported.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace songs {
namespace {

// Holds the last two inputs and outputs, so each channel needs its own copy and samples must
// arrive in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Step(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

/// The two K-weighting stages (a high shelf for the head, then a high pass), designed for any
/// sample rate from their analogue prototypes.
std::pair<Biquad, Biquad> KWeighting(int sampleRate) {
  double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
  double q = 0.7071752369554196;
  double vh = std::pow(10.0, 3.999843853973347 / 20);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
               (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  // The numerator adds up to 0, so a constant offset in the input fades out and does not count as
  // loudness.
  Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return {shelf, highPass};
}

/// The loudest point near each sample, between it and the next included: a band-limited
/// (windowed-sinc) estimate at quarter steps, since a decoder's output can swing past the
/// samples themselves.
class TruePeak {
 public:
  TruePeak() {
    for (int p = 0; p < kPhases; ++p) {
      // The three phases sit at 0.25, 0.5 and 0.75 between frame i and the next; tap 3 falls on
      // frame i itself.
      double offset = (p + 1) / double(kPhases + 1);
      for (int k = 0; k < kTaps; ++k) {
        double x = offset - (k - kTaps / 2 + 1);
        double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        // The window reaches 0 at a distance of 4 frames, just beyond the outermost taps.
        double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2));
        taps_[p][k] = sinc * window;
      }
    }
  }

  /// Peak of channel `channel` of interleaved stereo around frame `i`.
  float At(const std::vector<float>& stereo, size_t i, int channel) const {
    size_t frames = stereo.size() / 2;
    float peak = std::fabs(stereo[2 * i + channel]);
    for (int p = 0; p < kPhases; ++p) {
      double value = 0;
      for (int k = 0; k < kTaps; ++k) {
        // Covers frames i - 3 to i + 4. The signed type lets the index go below 0 at the start;
        // frames outside the audio count as silence.
        long at = static_cast<long>(i) + k - kTaps / 2 + 1;
        if (at >= 0 && at < static_cast<long>(frames))
          value += stereo[2 * at + channel] * taps_[p][k];
      }
      peak = std::max(peak, static_cast<float>(std::fabs(value)));
    }
    return peak;
  }

 private:
  static constexpr int kPhases = 3;
  static constexpr int kTaps = 8;
  double taps_[kPhases][kTaps];
};

double ToLufs(double meanSquare) {
  // The floor keeps the logarithm finite for digital silence.
  return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

/// Look-ahead gain riding: the gain needed by each sample is spread backwards over `window`
/// samples (minimum, then moving average) so it is reached smoothly by the peak, then released.
void Limit(std::vector<float>& stereo, int sampleRate, double ceiling) {
  size_t frames = stereo.size() / 2;
  const size_t window = 64;
  // The extra entries of 1 let the look-ahead below read past the last frame.
  std::vector<float> need(frames + window, 1.0f);
  const TruePeak truePeak;
  for (size_t i = 0; i < frames; ++i) {
    float peak = std::max(truePeak.At(stereo, i, 0), truePeak.At(stereo, i, 1));
    if (peak > ceiling) need[i] = static_cast<float>(ceiling / peak);
  }
  std::vector<float> ahead(frames + window, 1.0f);
  for (size_t i = 0; i < frames; ++i) {
    ahead[i] = *std::min_element(need.begin() + i, need.begin() + i + window);
  }
  // Recovers with a time constant of 80 ms: at 48000 Hz, each frame closes about 1/3840 of the
  // distance to full gain.
  double release = 1 - std::exp(-1.0 / (0.08 * sampleRate));
  double sum = static_cast<double>(window);
  double gain = 1;
  std::vector<float> history(window, 1.0f);
  for (size_t i = 0; i < frames; ++i) {
    // The history is a ring of the last 64 values; it starts at 1 to match the initial sum.
    sum += ahead[i] - history[i % window];
    history[i % window] = ahead[i];
    // Never above ahead[i], which is never above need[i], so a frame gets at least the reduction
    // its own peak asks for.
    double smooth = std::min<double>(sum / window, ahead[i]);
    gain = std::min(smooth, gain + (1 - gain) * release);
    // One gain for both channels keeps the stereo balance.
    stereo[2 * i] = static_cast<float>(stereo[2 * i] * gain);
    stereo[2 * i + 1] = static_cast<float>(stereo[2 * i + 1] * gain);
  }
}

}  // namespace

double IntegratedLoudness(const std::vector<float>& stereo, int sampleRate) {
  auto [shelfL, passL] = KWeighting(sampleRate);
  auto [shelfR, passR] = KWeighting(sampleRate);
  size_t frames = stereo.size() / 2;
  size_t step = static_cast<size_t>(sampleRate) / 10;  // blocks of 400 ms overlap by 75 %
  std::vector<double> quarters;
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    double l = passL.Step(shelfL.Step(stereo[2 * i]));
    double r = passR.Step(shelfR.Step(stereo[2 * i + 1]));
    sum += l * l + r * r;
    if ((i + 1) % step == 0) {
      quarters.push_back(sum / step);
      sum = 0;
    }
  }
  std::vector<double> blocks;
  // Four 100 ms pieces make a block and the next starts one piece later, so one second gives 10
  // pieces and 7 blocks. Audio under 400 ms gives none and is reported as -70.
  for (size_t i = 3; i < quarters.size(); ++i) {
    blocks.push_back((quarters[i - 3] + quarters[i - 2] + quarters[i - 1] + quarters[i]) / 4);
  }
  auto gated = [&](double threshold) {
    double total = 0;
    int count = 0;
    for (double block : blocks) {
      if (ToLufs(block) > threshold) {
        total += block;
        ++count;
      }
    }
    return count == 0 ? 0.0 : total / count;
  };
  double absolute = gated(-70);
  if (absolute == 0) return -70;
  // The second gate lies 10 below the mean of the blocks that passed the first: a mean of -20
  // gates at -30. The loudest block is never below that mean, so at least one remains.
  return ToLufs(gated(ToLufs(absolute) - 10));
}

double PeakDb(const std::vector<float>& stereo) {
  const TruePeak truePeak;
  float peak = 0;
  for (size_t i = 0; i < stereo.size() / 2; ++i) {
    peak = std::max({peak, truePeak.At(stereo, i, 0), truePeak.At(stereo, i, 1)});
  }
  return 20 * std::log10(std::max(peak, 1e-10f));
}

void Normalise(std::vector<float>& stereo, int sampleRate, double targetLufs, double ceilingDb) {
  double loudness = IntegratedLoudness(stereo, sampleRate);
  if (loudness <= -70) return;
  // Each pass starts again from this copy, so limiting does not pile up.
  const std::vector<float> source = stereo;
  double gainDb = targetLufs - loudness;
  double ceiling = std::pow(10.0, ceilingDb / 20);
  for (int pass = 0; pass < 4; ++pass) {
    float gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = source[i] * gain;
    Limit(stereo, sampleRate, ceiling);
    double error = targetLufs - IntegratedLoudness(stereo, sampleRate);
    if (std::fabs(error) < 0.1) break;
    // For a target of -14 and a song at -20, the first gain is 6 dB; if limiting leaves -14.8, the
    // next pass tries 6.8.
    gainDb += error;
  }
}

}  // namespace songs

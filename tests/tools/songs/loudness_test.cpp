#include "loudness.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace songs {
namespace {

constexpr int kRate = 44100;

std::vector<float> Tone(double seconds, double amplitude, double hertz = 997) {
  std::vector<float> stereo(static_cast<size_t>(seconds * kRate) * 2);
  for (size_t i = 0; i < stereo.size() / 2; ++i) {
    float v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / kRate));
    stereo[2 * i] = stereo[2 * i + 1] = v;
  }
  return stereo;
}

// The reference: a 1 kHz sine at -20 dBFS in both channels reads -20 LUFS.
TEST(Loudness, MeasuresTheReferenceToneAndGatesSilence) {
  EXPECT_NEAR(IntegratedLoudness(Tone(5, 0.1), kRate), -20, 0.1);
  EXPECT_NEAR(IntegratedLoudness(Tone(5, 0.01), kRate), -40, 0.1);
  std::vector<float> withSilence = Tone(5, 0.1);
  withSilence.resize(withSilence.size() * 3, 0.0f);
  // Only the blocks that straddle the end of the tone pass the gates with the tone's blocks.
  EXPECT_NEAR(IntegratedLoudness(withSilence, kRate), -20, 0.2);
  EXPECT_LE(IntegratedLoudness(std::vector<float>(kRate * 2, 0.0f), kRate), -70);
}

// A quiet tone with loud clicks on it must reach the target without the clicks passing the
// ceiling: the gain alone would push them far over.
TEST(Loudness, NormalisesUnderTheCeiling) {
  std::vector<float> music = Tone(6, 0.02, 220);
  for (size_t i = 0; i < music.size(); i += kRate) music[i] = music[i + 1] = 0.9f;
  Normalise(music, kRate, -16, -3);
  EXPECT_NEAR(IntegratedLoudness(music, kRate), -16, 0.15);
  EXPECT_LE(PeakDb(music), -3 + 1e-3);
}

}  // namespace
}  // namespace songs

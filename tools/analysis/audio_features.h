// The song as the trackers see it: mono samples, and frame by frame its onset strength (how much
// louder each band became), the same for the bass alone, its pitch classes, its timbre and its
// loudness. Computed in one pass over aubio's phase vocoder and mel filterbank.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace analysis {

struct Audio {
  std::vector<float> samples;  // mono, -1 to 1
  int sampleRate = 0;

  double Seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

/// Any file aubio's source reads, mixed down to mono at its own rate. None, with the reason in
/// `error`, when it cannot be opened or holds no sound at all.
std::optional<Audio> LoadAudio(const std::filesystem::path& path, std::string& error);

inline constexpr int kTimbreCoefficients = 13;

struct Features {
  double frameRate = 0;                       // frames per second
  double firstTime = 0;                       // seconds at the centre of frame 0
  std::vector<float> onset;                   // spectral flux of the log mel bands, >= 0
  std::vector<float> bassOnset;               // the same below 200 Hz
  std::vector<float> highOnset;               // the same above 4 kHz: hats, snares, claps
  std::vector<std::array<float, 12>> chroma;  // energy per pitch class
  std::vector<std::array<float, kTimbreCoefficients>> timbre;  // cepstrum of the log mel bands
  std::vector<float> rms;                                      // of the samples new in each frame

  std::size_t Frames() const { return onset.size(); }
  double Time(double frame) const { return firstTime + frame / frameRate; }
  /// The nearest frame, clamped to the song.
  std::size_t FrameAt(double seconds) const;
};

Features Analyse(const Audio& audio);

}  // namespace analysis

/*
 * Reads a sound file into mono samples and turns them into per-frame features for the beat
 * tracker. Each hop of samples goes through a phase vocoder, and the resulting spectrum feeds two
 * branches: mel bands, which give the onsets and the timbre, and pitch classes, which give the
 * chroma. Every frame appends one entry to each feature vector, so one index means the same moment
 * in all of them. FrameAt turns a time into that index.
 */
#include "audio_features.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace analysis {
namespace {

constexpr int kMelBands = 64;
constexpr double kLowestHz = 30;
constexpr double kHighestHz = 11000;
constexpr double kBassHz = 200;
constexpr double kHighHz = 4000;

// The free function is a template argument, so the deleter holds no state and each handle needs
// only its pointer.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};
using Source = std::unique_ptr<aubio_source_t, Deleter<aubio_source_t, del_aubio_source>>;
using Vec = std::unique_ptr<fvec_t, Deleter<fvec_t, del_fvec>>;
using CVec = std::unique_ptr<cvec_t, Deleter<cvec_t, del_cvec>>;
using PVoc = std::unique_ptr<aubio_pvoc_t, Deleter<aubio_pvoc_t, del_aubio_pvoc>>;
using Bank = std::unique_ptr<aubio_filterbank_t, Deleter<aubio_filterbank_t, del_aubio_filterbank>>;
using Dct = std::unique_ptr<aubio_dct_t, Deleter<aubio_dct_t, del_aubio_dct>>;

/// The non-zero stretch of one mel filter, so that a frame costs a pass over each bin or two.
struct Band {
  // Weight i belongs to spectrum bin first + i.
  std::size_t first = 0;
  std::vector<float> weights;
  double centreHz = 0;
};

std::vector<Band> MelBands(int windowSize, int sampleRate) {
  Bank bank(new_aubio_filterbank(kMelBands, windowSize));
  // The upper edge stays below half the sample rate: at 16000 Hz it is 7999, at 44100 Hz the full
  // 11000.
  aubio_filterbank_set_mel_coeffs(bank.get(), static_cast<smpl_t>(sampleRate), kLowestHz,
                                  std::min(kHighestHz, sampleRate / 2.0 - 1));
  const fmat_t* coeffs = aubio_filterbank_get_coeffs(bank.get());
  std::vector<Band> bands;
  for (uint_t b = 0; b < coeffs->height; ++b) {
    const smpl_t* row = coeffs->data[b];
    uint_t first = 0, last = 0;
    bool any = false;
    double weighted = 0, total = 0;
    for (uint_t k = 0; k < coeffs->length; ++k) {
      if (row[k] <= 0) continue;
      if (!any) first = k;
      any = true;
      last = k;
      weighted += row[k] * k;
      total += row[k];
    }
    // A filter that catches no bin is dropped, which also avoids dividing by a zero total below.
    // The result can therefore hold fewer than kMelBands bands, and callers must size by its
    // length.
    if (!any) continue;
    Band band;
    band.first = first;
    band.weights.assign(row + first, row + last + 1);
    // The weighted mean bin becomes a frequency: at 44100 Hz with a window of 2048, bin 10 lies at
    // about 215 Hz, just above the bass limit.
    band.centreHz = weighted / total * sampleRate / windowSize;
    bands.push_back(std::move(band));
  }
  return bands;
}

}  // namespace

std::optional<Audio> LoadAudio(const std::filesystem::path& path, std::string& error) {
  constexpr uint_t kRead = 4096;
  Source source(new_aubio_source(path.c_str(), 0, kRead));
  if (!source) {
    error = "cannot read " + path.string() + " as audio";
    return std::nullopt;
  }
  Audio audio;
  audio.sampleRate = static_cast<int>(aubio_source_get_samplerate(source.get()));
  Vec block(new_fvec(kRead));
  // A short block marks the end: 10000 samples arrive as 4096, 4096 and 1808. A file of exactly
  // 8192 takes a third, empty read.
  for (uint_t read = kRead; read == kRead;) {
    read = 0;
    aubio_source_do(source.get(), block.get(), &read);
    audio.samples.insert(audio.samples.end(), block->data, block->data + read);
  }
  if (audio.samples.empty() || audio.sampleRate <= 0) {
    error = path.string() + " holds no sound";
    return std::nullopt;
  }
  return audio;
}

std::size_t Features::FrameAt(double seconds) const {
  if (onset.empty()) return 0;
  // Rounding and clamping happen in double, so a time before the song cannot wrap when converted
  // to an unsigned index.
  const double frame = std::round((seconds - firstTime) * frameRate);
  return static_cast<std::size_t>(std::clamp(frame, 0.0, double(onset.size() - 1)));
}

Features Analyse(const Audio& audio) {
  // About 12 ms frames and 46 ms windows at any rate.
  const int hop = audio.sampleRate >= 32000 ? 512 : 256;
  const int window = hop * 4;
  const int bins = window / 2 + 1;
  Features features;
  features.frameRate = double(audio.sampleRate) / hop;
  // The window ends with the newest hop, so the first one is centred before the song starts: (512
  // - 1024) / 44100 is about -11.6 ms.
  features.firstTime = double(hop - window / 2) / audio.sampleRate;

  const auto bands = MelBands(window, audio.sampleRate);
  std::vector<int> pitchClass(static_cast<std::size_t>(bins), -1);
  // Bin 0 has no logarithm and is left out.
  for (int k = 1; k < bins; ++k) {
    const double hz = double(k) * audio.sampleRate / window;
    if (hz < 55 || hz > 4000) continue;
    // Bin 20 at 44100 Hz is about 430.7 Hz, which rounds to note 69 and so to class 9.
    const int midi = static_cast<int>(std::lround(12 * std::log2(hz / 440.0) + 69));
    pitchClass[static_cast<std::size_t>(k)] = midi % 12;
  }

  PVoc pvoc(new_aubio_pvoc(window, hop));
  Vec in(new_fvec(hop));
  CVec grain(new_cvec(window));
  Dct dct(new_aubio_dct(static_cast<uint_t>(bands.size())));
  Vec logBands(new_fvec(static_cast<uint_t>(bands.size())));
  Vec cepstrum(new_fvec(static_cast<uint_t>(bands.size())));
  std::vector<float> previous(bands.size(), 0.0f), current(bands.size(), 0.0f);

  // A tail shorter than one hop is dropped, and a song shorter than that yields no frames.
  const std::size_t frames = audio.samples.size() / hop;
  features.onset.reserve(frames);
  features.bassOnset.reserve(frames);
  features.highOnset.reserve(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    const float* samples = audio.samples.data() + f * hop;
    double energy = 0;
    for (int i = 0; i < hop; ++i) {
      in->data[i] = samples[i];
      energy += double(samples[i]) * samples[i];
    }
    features.rms.push_back(static_cast<float>(std::sqrt(energy / hop)));
    // The vocoder keeps earlier samples for its overlap, so hops must go in once each and in
    // order.
    aubio_pvoc_do(pvoc.get(), in.get(), grain.get());
    const smpl_t* norm = grain->norm;

    for (std::size_t b = 0; b < bands.size(); ++b) {
      double sum = 0;
      const auto& band = bands[b];
      for (std::size_t i = 0; i < band.weights.size(); ++i)
        sum += band.weights[i] * norm[band.first + i];
      current[b] = static_cast<float>(std::log1p(sum));
      logBands->data[b] = current[b];
    }
    // The rise of each band over the loudest of its neighbours a frame before: vibrato and
    // slides that only move between bands do not count as onsets.
    double flux = 0, bass = 0, high = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
      float reference = previous[b];
      if (b > 0) reference = std::max(reference, previous[b - 1]);
      if (b + 1 < bands.size()) reference = std::max(reference, previous[b + 1]);
      const double rise = std::max(0.0f, current[b] - reference);
      flux += rise;
      if (bands[b].centreHz > kHighHz) high += rise;
      // Bass is compared only with the same band's past. With 0.5 before, a neighbour at 2.0 and
      // 1.8 now, bass rises by 1.3 while the flux gains nothing.
      if (bands[b].centreHz < kBassHz) bass += std::max(0.0f, current[b] - previous[b]);
    }
    // The first frame has only zeros to compare with, so its whole level would look like an onset.
    features.onset.push_back(f == 0 ? 0.0f : static_cast<float>(flux));
    features.bassOnset.push_back(f == 0 ? 0.0f : static_cast<float>(bass));
    features.highOnset.push_back(f == 0 ? 0.0f : static_cast<float>(high));
    std::swap(previous, current);

    std::array<float, 12> chroma{};
    for (int k = 1; k < bins; ++k) {
      const int pc = pitchClass[static_cast<std::size_t>(k)];
      if (pc >= 0) chroma[static_cast<std::size_t>(pc)] += norm[k] * norm[k];
    }
    features.chroma.push_back(chroma);

    aubio_dct_do(dct.get(), logBands.get(), cepstrum.get());
    std::array<float, kTimbreCoefficients> timbre{};
    for (int c = 0; c < kTimbreCoefficients && c + 1 < int(bands.size()); ++c) {
      // Coefficient 0 follows the overall level and is skipped, so timbre describes the shape of
      // the spectrum. Places without a coefficient stay zero.
      timbre[static_cast<std::size_t>(c)] = cepstrum->data[c + 1];
    }
    features.timbre.push_back(timbre);
  }
  return features;
}

}  // namespace analysis

/*
 * Reduces the per-frame features to one normalised vector per block, and finds both boundaries and
 * types from those vectors. `FindSections` drives the chain: `Blocks` builds the vectors,
 * `Novelty` scores the places where a full window fits on both sides, the strongest well-spaced
 * peaks become section starts, and `AssignTypes` groups the sections by their averaged blocks.
 * Sections and their means must stay in step by index. A song too short for the window becomes one
 * section. `Levels` stands apart and reads raw samples.
 */
#include "segmenter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace analysis {
namespace {

// Also the unit that turns block indices back into seconds: a peak at block 40 becomes a start at
// 20 s.
constexpr double kBlockSeconds = 0.5;
// How far each side of a boundary the comparison looks.
constexpr double kKernelSeconds = 8;
// Timbre fills the first places of a vector, the twelve chroma classes the rest.
constexpr std::size_t kDimensions = kTimbreCoefficients + 12;

using Vector = std::array<double, kDimensions>;

std::vector<Vector> Blocks(const Features& features) {
  // At least one frame, or the loop below would never advance.
  const auto perBlock =
      std::max<std::size_t>(1, static_cast<std::size_t>(features.frameRate * kBlockSeconds));
  std::vector<Vector> blocks;
  for (std::size_t start = 0; start < features.Frames(); start += perBlock) {
    Vector v{};
    const std::size_t end = std::min(features.Frames(), start + perBlock);
    std::array<double, 12> chroma{};
    for (std::size_t f = start; f < end; ++f) {
      for (std::size_t c = 0; c < kTimbreCoefficients; ++c) v[c] += features.timbre[f][c];
      // The root keeps a few strong frames or pitch classes from drowning the others.
      for (std::size_t c = 0; c < 12; ++c) chroma[c] += std::sqrt(features.chroma[f][c]);
    }
    // The last block may hold fewer frames, so the real count divides.
    const double count = double(end - start);
    for (std::size_t c = 0; c < kTimbreCoefficients; ++c) v[c] /= count;
    const double total = std::accumulate(chroma.begin(), chroma.end(), 0.0);
    // Only proportions remain, so loudness cancels out: sums of 3 and 1 become 0.75 and 0.25. A
    // block without any chroma stays at zero.
    for (std::size_t c = 0; c < 12; ++c)
      v[kTimbreCoefficients + c] = total > 0 ? chroma[c] / total : 0;
    blocks.push_back(v);
  }
  // Each dimension in units of its own spread, so that timbre and harmony weigh alike.
  for (std::size_t d = 0; d < kDimensions && !blocks.empty(); ++d) {
    double mean = 0, variance = 0;
    for (const auto& b : blocks) mean += b[d];
    mean /= double(blocks.size());
    for (const auto& b : blocks) variance += (b[d] - mean) * (b[d] - mean);
    const double deviation = std::sqrt(variance / double(blocks.size()));
    // A dimension that never varies becomes 0, which avoids a division by zero and adds nothing to
    // distances.
    for (auto& b : blocks) b[d] = deviation > 0 ? (b[d] - mean) / deviation : 0;
  }
  return blocks;
}

// Root mean square over the dimensions: vectors one deviation apart in every dimension are 1
// apart, however many dimensions there are.
double Distance(const Vector& a, const Vector& b) {
  double sum = 0;
  for (std::size_t d = 0; d < kDimensions; ++d) sum += (a[d] - b[d]) * (a[d] - b[d]);
  return std::sqrt(sum / kDimensions);
}

/// How much the blocks before each block differ from those after it, less how much each side
/// differs within itself: a checkerboard over the distances, tapered towards its edges.
std::vector<double> Novelty(const std::vector<Vector>& blocks, std::size_t half) {
  const std::size_t n = blocks.size();
  std::vector<double> novelty(n, 0.0);
  // With 100 blocks and `half` 16, `i` runs from 16 to 84; entries nearer the ends stay 0. The
  // score at `i` belongs to the boundary just before block `i`.
  for (std::size_t i = half; i + half <= n; ++i) {
    double sum = 0, weights = 0;
    for (std::size_t a = 0; a < 2 * half; ++a) {
      for (std::size_t b = a + 1; b < 2 * half; ++b) {
        const bool across = (a < half) != (b < half);
        const double da = (double(a) + 0.5 - double(half)) / double(half);
        const double db = (double(b) + 0.5 - double(half)) / double(half);
        // Offsets are in units of `half`, so pairs beside the boundary weigh nearly 1 and those in
        // the far corners about 0.02.
        const double taper = std::exp(-2 * (da * da + db * db));
        const double d = Distance(blocks[i - half + a], blocks[i - half + b]);
        sum += (across ? d : -d) * taper;
        weights += taper;
      }
    }
    novelty[i] = sum / weights;
  }
  return novelty;
}

/// Alike sections share a type: k-means over the sections' mean blocks, seeded with the
/// sections farthest apart, numbered in order of first appearance.
void AssignTypes(std::vector<Section>& sections, const std::vector<Vector>& means, int types) {
  // At least one centre and no more than there are sections; `means` must not be empty, which the
  // caller checks.
  const std::size_t k =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(1, types)), means.size());
  std::vector<Vector> centres{means[0]};
  while (centres.size() < k) {
    std::size_t farthest = 0;
    double most = -1;
    // Finds the section whose nearest centre is farthest away, so each new seed differs from all
    // the earlier ones.
    for (std::size_t s = 0; s < means.size(); ++s) {
      double nearest = std::numeric_limits<double>::max();
      for (const auto& c : centres) nearest = std::min(nearest, Distance(means[s], c));
      if (nearest > most) {
        most = nearest;
        farthest = s;
      }
    }
    if (most <= 0.5) break;  // the rest sound alike
    centres.push_back(means[farthest]);
  }
  std::vector<std::size_t> cluster(means.size(), 0);
  for (int round = 0; round < 20; ++round) {
    for (std::size_t s = 0; s < means.size(); ++s) {
      double best = std::numeric_limits<double>::max();
      for (std::size_t c = 0; c < centres.size(); ++c) {
        const double d = Distance(means[s], centres[c]);
        if (d < best) {
          best = d;
          cluster[s] = c;
        }
      }
    }
    for (std::size_t c = 0; c < centres.size(); ++c) {
      Vector sum{};
      int count = 0;
      for (std::size_t s = 0; s < means.size(); ++s) {
        if (cluster[s] != c) continue;
        for (std::size_t d = 0; d < kDimensions; ++d) sum[d] += means[s][d];
        ++count;
      }
      // A cluster left without sections keeps its old centre instead of dividing by zero.
      if (count == 0) continue;
      for (auto& v : sum) v /= count;
      centres[c] = sum;
    }
  }
  std::vector<int> number(centres.size(), 0);
  int next = 1;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    // Zero marks a cluster not yet numbered: clusters 0, 2, 0, 1 become types 1, 2, 1, 3.
    if (number[cluster[s]] == 0) number[cluster[s]] = next++;
    sections[s].type = number[cluster[s]];
  }
}

}  // namespace

std::vector<Section> FindSections(const Features& features, double songSeconds, double shortest,
                                  int types) {
  if (songSeconds <= 0) return {};
  const auto blocks = Blocks(features);
  const auto half = static_cast<std::size_t>(kKernelSeconds / kBlockSeconds);
  std::vector<double> starts{0};
  if (blocks.size() > 2 * half) {
    const auto novelty = Novelty(blocks, half);
    // Leaves out the unscored ends, whose zeros would shift the threshold; the `+ 1` keeps the
    // last scored block.
    std::vector<double> inner(novelty.begin() + long(half), novelty.end() - long(half) + 1);
    const double mean = std::accumulate(inner.begin(), inner.end(), 0.0) / double(inner.size());
    double variance = 0;
    for (double v : inner) variance += (v - mean) * (v - mean);
    const double threshold = mean + 0.5 * std::sqrt(variance / double(inner.size()));
    const auto apart = static_cast<std::size_t>(shortest / kBlockSeconds);
    // Peaks, strongest first, each keeping the others at a section's length.
    std::vector<std::size_t> peaks;
    for (std::size_t i = 1; i + 1 < novelty.size(); ++i) {
      // The uneven comparisons let a flat top give one peak, at its last block, rather than
      // several or none.
      if (novelty[i] > threshold && novelty[i] >= novelty[i - 1] && novelty[i] > novelty[i + 1]) {
        peaks.push_back(i);
      }
    }
    std::sort(peaks.begin(), peaks.end(),
              [&](std::size_t a, std::size_t b) { return novelty[a] > novelty[b]; });
    std::vector<std::size_t> chosen;
    const auto last = blocks.size();
    for (std::size_t p : peaks) {
      // Too near the start or end would leave a short first or last section. With `shortest` at 6
      // s, `apart` is 12 blocks: once 40 is chosen, 50 is refused and 52 may stay.
      if (p < apart || p + apart > last) continue;
      bool clear = true;
      for (std::size_t c : chosen) clear = clear && (p > c ? p - c : c - p) >= apart;
      if (clear) chosen.push_back(p);
    }
    std::sort(chosen.begin(), chosen.end());
    for (std::size_t c : chosen) starts.push_back(double(c) * kBlockSeconds);
  }
  std::vector<Section> sections;
  std::vector<Vector> means;
  const auto perBlock = kBlockSeconds;
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const double end = s + 1 < starts.size() ? starts[s + 1] : songSeconds;
    // Skips a start at or beyond the song's end before either list grows, so both keep the same
    // length.
    if (end <= starts[s]) continue;
    sections.push_back({starts[s], end - starts[s], 1});
    Vector mean{};
    std::size_t count = 0;
    for (std::size_t b = static_cast<std::size_t>(starts[s] / perBlock);
         b < blocks.size() && double(b) * perBlock < end; ++b, ++count) {
      for (std::size_t d = 0; d < kDimensions; ++d) mean[d] += blocks[b][d];
    }
    // With no blocks at all the mean stays zero instead of becoming 0/0.
    for (auto& v : mean) v /= double(std::max<std::size_t>(1, count));
    means.push_back(mean);
  }
  if (!sections.empty()) AssignTypes(sections, means, types);
  return sections;
}

std::vector<Level> Levels(const Audio& audio, int blockSamples) {
  std::vector<Level> levels;
  const auto block = static_cast<std::size_t>(std::max(1, blockSamples));
  // Only whole blocks are measured: 2500 samples in blocks of 1024 give two levels, and the last
  // 452 samples are left out.
  for (std::size_t start = 0; start + block <= audio.samples.size(); start += block) {
    double energy = 0;
    for (std::size_t i = start; i < start + block; ++i) {
      energy += double(audio.samples[i]) * audio.samples[i];
    }
    levels.push_back({double(start) / audio.sampleRate, std::sqrt(energy / double(block))});
  }
  return levels;
}

}  // namespace analysis

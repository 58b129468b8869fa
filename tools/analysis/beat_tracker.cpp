#include "beat_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace analysis {
namespace {

// Below this the song is silence: no rhythm to look for.
constexpr float kSilentRms = 1e-4f;
// How hard the beat path holds to the tempo: the cost of an interval off the period, per
// squared log ratio, in units of the onset strength's deviation.
constexpr double kTightness = 100;
// How strongly a tempo far from the middle of the range is doubted, in octaves.
constexpr double kTempoPriorCentreBpm = 125;
constexpr double kTempoPriorOctaves = 1.0;
// The cost of a change of phase in the bar, against the downbeat evidence of one beat.
constexpr double kPhaseChangeCost = 16;
// Onsets halfway between beats at least this strong, against those on the beats, are beats.
constexpr double kHalfwayBeatStrength = 0.5;
// The same for the percussion alone, whose on-beat strokes also carry the kick's and the
// snare's noise; below this it is only a division of the beat.
constexpr double kPercussiveHalfwayBeat = 0.4;
// The faster pulse is divided when the strokes halfway between its beats are at least this
// strong against those on them, and it is a level of its own when they are under this share of
// the slower pulse's halfway strokes.
constexpr double kPercussiveDivision = 0.05;
constexpr double kPercussiveDivisionDrop = 0.5;

double Mean(const std::vector<float>& v) {
  return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

/// Onset strength with the slow swell of loudness taken out, in units of its deviation.
std::vector<float> Envelope(const std::vector<float>& onset, double frameRate) {
  const std::size_t n = onset.size();
  const auto half = static_cast<std::size_t>(frameRate * 0.2);
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + onset[i];
  std::vector<float> envelope(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t from = i > half ? i - half : 0, to = std::min(n, i + half + 1);
    const double local = (prefix[to] - prefix[from]) / double(to - from);
    envelope[i] = static_cast<float>(std::max(0.0, onset[i] - local));
  }
  const double mean = Mean(envelope);
  double variance = 0;
  for (float e : envelope) variance += (e - mean) * (e - mean);
  const double deviation = std::sqrt(variance / std::max<std::size_t>(1, n));
  if (deviation > 0) {
    for (auto& e : envelope) e = static_cast<float>(e / deviation);
  }
  return envelope;
}

std::vector<float> Envelope(const Features& features) {
  return Envelope(features.onset, features.frameRate);
}

/// How well the envelope repeats after each lag, summed over overlapping windows of some
/// seconds, so that a song whose tempo drifts still shows one clear period.
std::vector<double> Autocorrelation(const std::vector<float>& envelope, double frameRate,
                                    std::size_t maxLag) {
  std::vector<double> sum(maxLag + 1, 0.0);
  const auto window = static_cast<std::size_t>(frameRate * 8);
  const std::size_t step = window / 2;
  const std::size_t n = envelope.size();
  std::vector<double> x;
  for (std::size_t start = 0; start + maxLag < n || start == 0; start += step) {
    const std::size_t end = std::min(n, start + window + maxLag);
    if (end <= start + maxLag) break;
    x.assign(envelope.begin() + long(start), envelope.begin() + long(end));
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
    for (auto& v : x) v -= mean;
    const std::size_t span = x.size() - maxLag;
    double zero = 0;
    for (std::size_t i = 0; i < span; ++i) zero += x[i] * x[i];
    if (zero <= 0) continue;
    for (std::size_t lag = 0; lag <= maxLag; ++lag) {
      double s = 0;
      for (std::size_t i = 0; i < span; ++i) s += x[i] * x[i + lag];
      sum[lag] += s / zero;
    }
    if (end == n) break;
  }
  return sum;
}

double At(const std::vector<double>& values, double index) {
  if (index < 0 || index >= double(values.size() - 1)) return 0;
  const auto i = static_cast<std::size_t>(index);
  const double f = index - double(i);
  return values[i] * (1 - f) + values[i + 1] * f;
}

bool IsSilent(const Features& features) {
  return features.rms.empty() ||
         *std::max_element(features.rms.begin(), features.rms.end()) < kSilentRms;
}

/// Drops beats at either end where the song is silent or nearly so.
void TrimQuietEnds(const Features& features, std::vector<double>& beats) {
  if (beats.empty()) return;
  const std::size_t n = features.rms.size();
  const auto half = static_cast<std::size_t>(features.frameRate * 0.5);
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + features.rms[i];
  std::vector<float> sorted = features.rms;
  std::nth_element(sorted.begin(), sorted.begin() + long(n / 2), sorted.end());
  const double floor = 0.03 * sorted[n / 2];
  const auto loud = [&](double time) {
    const std::size_t i = features.FrameAt(time);
    const std::size_t from = i > half ? i - half : 0, to = std::min(n, i + half + 1);
    return (prefix[to] - prefix[from]) / double(to - from) > floor;
  };
  std::size_t first = 0, last = beats.size();
  while (first < last && !loud(beats[first])) ++first;
  while (last > first && !loud(beats[last - 1])) --last;
  beats = std::vector<double>(beats.begin() + long(first), beats.begin() + long(last));
}

/// The path's beats lie on whole frames; each is moved onto the straight line through its
/// neighbours, so that bars keep an even length (the game drops bars whose tempo wobbles)
/// while a drift of the tempo is still followed.
void EvenOut(std::vector<double>& beats, std::size_t reach = 4) {
  if (beats.size() < 2 * reach + 1) return;
  std::vector<double> even(beats.size());
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const std::size_t from = i >= reach ? i - reach : 0;
    const std::size_t to = std::min(beats.size(), i + reach + 1);
    double sk = 0, st = 0, skk = 0, skt = 0;
    const double n = double(to - from);
    for (std::size_t k = from; k < to; ++k) {
      const double x = double(k) - double(i);
      sk += x;
      st += beats[k];
      skk += x * x;
      skt += x * beats[k];
    }
    const double slope = (n * skt - sk * st) / (n * skk - sk * sk);
    even[i] = (st - slope * sk) / n;
  }
  beats = std::move(even);
}

std::array<float, 12> ChromaOver(const Features& features, double from, double to) {
  std::array<float, 12> sum{};
  const std::size_t a = features.FrameAt(from), b = std::max(a + 1, features.FrameAt(to));
  for (std::size_t f = a; f < b && f < features.Frames(); ++f) {
    for (std::size_t c = 0; c < 12; ++c) sum[c] += std::sqrt(features.chroma[f][c]);
  }
  return sum;
}

double Change(const std::array<float, 12>& a, const std::array<float, 12>& b) {
  double dot = 0, na = 0, nb = 0;
  for (std::size_t c = 0; c < 12; ++c) {
    dot += double(a[c]) * b[c];
    na += double(a[c]) * a[c];
    nb += double(b[c]) * b[c];
  }
  if (na <= 0 || nb <= 0) return 0;
  return 1 - dot / std::sqrt(na * nb);
}

double PeakNear(const std::vector<float>& values, std::size_t frame, std::size_t reach) {
  float peak = 0;
  const std::size_t from = frame > reach ? frame - reach : 0;
  for (std::size_t f = from; f <= frame + reach && f < values.size(); ++f) {
    peak = std::max(peak, values[f]);
  }
  return peak;
}

void Standardise(std::vector<double>& values) {
  if (values.empty()) return;
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
  double variance = 0;
  for (double v : values) variance += (v - mean) * (v - mean);
  const double deviation = std::sqrt(variance / double(values.size()));
  for (auto& v : values) v = deviation > 0 ? (v - mean) / deviation : 0;
}

/// How strong the onsets halfway between the beats of `period` frames are against those on
/// them: near 1 when the pulse at half the period is as real as the beats, low when the
/// halfway onsets are only lighter subdivisions. Taken over windows of some seconds, each
/// folded at the period from its strongest phase, so that a drift does not blur it.
double HalfwayStrength(const std::vector<float>& envelope, double frameRate, double period) {
  const auto window = static_cast<std::size_t>(frameRate * 8);
  const auto bins = static_cast<std::size_t>(std::max(4.0, std::round(period)));
  double on = 0, off = 0;
  std::vector<double> folded(bins);
  for (std::size_t start = 0; start + window <= envelope.size(); start += window / 2) {
    std::fill(folded.begin(), folded.end(), 0.0);
    for (std::size_t i = start; i < start + window; ++i) {
      const double phase = std::fmod(double(i), period) / period;
      folded[static_cast<std::size_t>(phase * double(bins)) % bins] += envelope[i];
    }
    const auto smooth = [&](std::size_t b) {
      return folded[(b + bins - 1) % bins] + folded[b] + folded[(b + 1) % bins];
    };
    std::size_t best = 0;
    for (std::size_t b = 1; b < bins; ++b) {
      if (smooth(b) > smooth(best)) best = b;
    }
    on += smooth(best);
    off += smooth((best + bins / 2) % bins);
  }
  return on > 0 ? off / on : 0;
}

/// Whether the hats and snares, on their own, keep the faster of two pulses `slow` frames and
/// half that apart: a half-time groove puts its kick and snare on the slower pulse, but the
/// percussion still marks every beat of the faster one about evenly, with lighter strokes
/// between them. Three things must hold in the bands above the bass and harmony: the halfway
/// strokes of the slower pulse are near the strength of those on it, the faster pulse is itself
/// divided (a pulse with nothing between its beats is more likely the division of a slower
/// beat), and its divisions are clearly lighter than its beats (evenly spaced strokes of one
/// weight, sixteenths say, show no level at all).
bool PercussionKeepsTheFasterBeat(const Features& features, double slow) {
  const auto high = Envelope(features.highOnset, features.frameRate);
  const double halfway = HalfwayStrength(high, features.frameRate, slow);
  const double division = HalfwayStrength(high, features.frameRate, slow / 2);
  return halfway > kPercussiveHalfwayBeat && division > kPercussiveDivision &&
         division < kPercussiveDivisionDrop * halfway;
}

}  // namespace

double EstimateBeatPeriod(const Features& features, const TempoOptions& options) {
  if (IsSilent(features) || features.Frames() < 4 * features.frameRate) return 0;
  const auto envelope = Envelope(features);
  const double shortest = features.frameRate * 60 / options.fastest;
  const double longest = features.frameRate * 60 / options.slowest;
  const auto maxLag = static_cast<std::size_t>(std::ceil(longest * 4)) + 2;
  if (maxLag >= envelope.size()) return 0;
  const auto acf = Autocorrelation(envelope, features.frameRate, maxLag);

  // A beat period repeats at two and four beats too; the sub-beat that only halves it does
  // not get that support, nor a period of two beats whose double runs past the bars.
  const auto strength = [&](double lag) {
    const double bpm = features.frameRate * 60 / lag;
    const double octaves = std::log2(bpm / kTempoPriorCentreBpm) / kTempoPriorOctaves;
    const double prior = std::exp(-0.5 * octaves * octaves);
    return prior * (At(acf, lag) + 0.5 * At(acf, 2 * lag) + 0.25 * At(acf, 4 * lag));
  };
  double best = 0, bestLag = 0;
  for (double lag = shortest; lag <= longest; lag += 0.25) {
    const double s = strength(lag);
    if (s > best) {
      best = s;
      bestLag = lag;
    }
  }
  if (bestLag <= 0 || best <= 0) return 0;
  // Where a period and its half both lie in the range, the repetition alone cannot tell the
  // beat from its double or half: the beat is the faster pulse when the onsets halfway between
  // the slower one's beats are about as strong as those on them (a backbeat), the slower one
  // when they are only light subdivisions.
  double slow = 0;
  if (bestLag / 2 >= shortest) {
    slow = bestLag;
  } else if (bestLag * 2 <= longest) {
    slow = bestLag * 2;
  }
  if (slow > 0) {
    const bool halfwayIsABeat =
        HalfwayStrength(envelope, features.frameRate, slow) > kHalfwayBeatStrength ||
        PercussionKeepsTheFasterBeat(features, slow);
    bestLag = halfwayIsABeat ? slow / 2 : slow;
  }
  return bestLag / features.frameRate;
}

std::vector<double> TrackBeats(const Features& features, double period) {
  if (period <= 0 || features.Frames() == 0) return {};
  const auto envelope = Envelope(features);
  const std::size_t n = envelope.size();
  const double p = period * features.frameRate;
  const auto nearest = static_cast<std::size_t>(std::max(1.0, std::round(p / 2)));
  const auto farthest = static_cast<std::size_t>(std::round(p * 2));

  // The cost of each interval, once.
  std::vector<double> cost(farthest + 1, std::numeric_limits<double>::infinity());
  for (std::size_t d = nearest; d <= farthest; ++d) {
    const double ratio = std::log(double(d) / p);
    cost[d] = kTightness * ratio * ratio;
  }
  std::vector<double> score(n, 0.0);
  std::vector<long> previous(n, -1);
  for (std::size_t t = 0; t < n; ++t) {
    double best = 0;
    long from = -1;
    for (std::size_t d = nearest; d <= farthest && d <= t; ++d) {
      const double s = score[t - d] - cost[d];
      if (from < 0 || s > best) {
        best = s;
        from = long(t - d);
      }
    }
    // A path may also begin here, when everything before would only cost.
    if (from >= 0 && best > 0) {
      score[t] = envelope[t] + best;
      previous[t] = from;
    } else {
      score[t] = envelope[t];
    }
  }
  // The path ends on the best beat of the last period.
  const std::size_t tail = std::min<std::size_t>(n, static_cast<std::size_t>(std::ceil(p)));
  std::size_t end = n - 1;
  for (std::size_t t = n - tail; t < n; ++t) {
    if (score[t] > score[end]) end = t;
  }
  std::vector<double> beats;
  for (long t = long(end); t >= 0; t = previous[static_cast<std::size_t>(t)]) {
    beats.push_back(features.Time(double(t)));
  }
  std::reverse(beats.begin(), beats.end());
  TrimQuietEnds(features, beats);
  EvenOut(beats);
  return beats;
}

std::vector<int> FindBarPositions(const Features& features, const std::vector<double>& beats,
                                  int beatsPerBar) {
  const std::size_t n = beats.size();
  if (n == 0 || beatsPerBar <= 1) return std::vector<int>(n, 1);
  const auto beatAt = [&](long i) {
    if (i < 0) return beats.front() - double(-i) * (n > 1 ? beats[1] - beats[0] : 0.5);
    if (i >= long(n))
      return beats.back() + double(i - long(n) + 1) * (n > 1 ? beats[n - 1] - beats[n - 2] : 0.5);
    return beats[static_cast<std::size_t>(i)];
  };
  const auto reach = static_cast<std::size_t>(std::max(1.0, features.frameRate * 0.03));
  std::vector<double> harmony(n), phrase(n), bass(n), accent(n);
  for (std::size_t i = 0; i < n; ++i) {
    const long b = long(i);
    harmony[i] = Change(ChromaOver(features, beatAt(b), beatAt(b + 1)),
                        ChromaOver(features, beatAt(b - 1), beatAt(b)));
    phrase[i] = Change(ChromaOver(features, beatAt(b), beatAt(b + 2)),
                       ChromaOver(features, beatAt(b - 2), beatAt(b)));
    const std::size_t frame = features.FrameAt(beats[i]);
    bass[i] = PeakNear(features.bassOnset, frame, reach);
    accent[i] = PeakNear(features.onset, frame, reach);
  }
  Standardise(harmony);
  Standardise(phrase);
  Standardise(bass);
  Standardise(accent);
  std::vector<double> evidence(n);
  for (std::size_t i = 0; i < n; ++i) {
    evidence[i] = harmony[i] + 0.5 * phrase[i] + 0.7 * bass[i] + 0.3 * accent[i];
  }

  // Viterbi over the place in the bar: each beat moves on by one, or, at a cost, jumps.
  const auto states = static_cast<std::size_t>(beatsPerBar);
  std::vector<double> score(states, 0.0), next(states);
  std::vector<std::vector<int>> from(n, std::vector<int>(states, 0));
  for (std::size_t s = 0; s < states; ++s) score[s] = s == 0 ? evidence[0] : 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto best =
        static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
    for (std::size_t s = 0; s < states; ++s) {
      const std::size_t before = (s + states - 1) % states;
      double value = score[before];
      int origin = int(before);
      if (score[best] - kPhaseChangeCost > value) {
        value = score[best] - kPhaseChangeCost;
        origin = int(best);
      }
      next[s] = value + (s == 0 ? evidence[i] : 0);
      from[i][s] = origin;
    }
    score.swap(next);
  }
  std::vector<int> positions(n);
  auto state =
      static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
  for (std::size_t i = n; i-- > 0;) {
    positions[i] = int(state) + 1;
    state = static_cast<std::size_t>(from[i][state]);
  }
  return positions;
}

std::vector<TrackedBeat> TrackDownbeats(const Features& features, int beatsPerBar,
                                        const TempoOptions& options) {
  const auto beats = TrackBeats(features, EstimateBeatPeriod(features, options));
  const auto positions = FindBarPositions(features, beats, beatsPerBar);
  std::vector<TrackedBeat> tracked;
  for (std::size_t i = 0; i < beats.size(); ++i) tracked.push_back({beats[i], positions[i]});
  return tracked;
}

}  // namespace analysis

// Whether the beat tracker finds the beat and not its double or its half, where both lie in the
// range the game trains to: songs made here, in styles whose beat a listener taps without doubt
// but whose onsets alone repeat as strongly at the other level (half-time grooves, sixteenth
// hats, off-beat hats, drumless bass and piano), each at several tempos and in a few sounds.
// Figures: the share of songs whose tempo is the beat's (within 4 %), the shares found at double
// and half, and the beat F-measure, by style and over all; the styles written after the tempo
// rule was set are counted apart ("held-out") and not in "all".
//
// Record of the tempo rule (share right, all / held-out):
//   halfway onset strength alone:                      0.843 / 0.800 (no song at double)
//   and the percussion's own levels above 4 kHz:        0.981 / 0.978 (no song at double)
// The remaining misses are fast songs found at half: breakbeat at 182 (2 of 3) and one sound of
// half-time sixteenths at 176. With the halfway threshold of the percussion rule chosen again
// with each style left out, every left-out style keeps its figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "audio_features.h"
#include "beat_tracker.h"
#include "evaluation.h"

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 30;

/// A small deterministic generator, so every run hears the same songs.
struct Random {
  std::uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double Noise() { return 2 * Next() - 1; }
};

/// The sounds of one song, varied from song to song.
struct Kit {
  double kickHz, snareTone, hatBrightness, bassLevel, chordLevel, swing;
};

/// A song being written: sounds are added at times in seconds.
class Track {
 public:
  explicit Track(std::uint32_t seed) : random_{seed}, samples_(std::size_t(kSeconds * kRate)) {}

  void Kick(double at, double level, double hz) {
    Add(at, 0.35, [&](double t) {
      return level * std::exp(-t * 14) *
             std::sin(2 * M_PI * hz * t * (1 + 2.5 * std::exp(-t * 40)));
    });
  }
  void Snare(double at, double level, double tone) {
    Add(at, 0.25, [&](double t) {
      return level * std::exp(-t * 22) *
             (0.7 * random_.Noise() + tone * std::sin(2 * M_PI * 190 * t));
    });
  }
  void Hat(double at, double level, double brightness) {
    // Differences of noise: mostly high frequencies.
    double last = 0;
    Add(at, 0.06, [&](double t) {
      const double n = random_.Noise();
      const double high = n - brightness * last;
      last = n;
      return level * std::exp(-t * 70) * high;
    });
  }
  void Pluck(double at, double level, double hz, double length) {
    Add(at, length, [&](double t) {
      return level * std::exp(-t * 5) *
             (std::sin(2 * M_PI * hz * t) + 0.4 * std::sin(4 * M_PI * hz * t));
    });
  }
  void Chord(double at, double level, double root, double length) {
    for (const double ratio : {1.0, 1.26, 1.5}) Pluck(at, level / 2, root * ratio, length);
  }
  /// Humanised: each sound lands a few milliseconds off.
  double Loose(double at) { return at + 0.004 * random_.Noise(); }
  double Next() { return random_.Next(); }

  analysis::Audio Finish(double noiseLevel) {
    for (auto& s : samples_) s = std::clamp(float(s + noiseLevel * random_.Noise()), -1.0f, 1.0f);
    return {std::move(samples_), kRate};
  }

 private:
  void Add(double at, double length, const std::function<double(double)>& sound) {
    const auto from = static_cast<long>(at * kRate);
    const auto count = static_cast<long>(length * kRate);
    for (long i = std::max(0L, -from); i < count && from + i < long(samples_.size()); ++i) {
      samples_[std::size_t(from + i)] += float(sound(double(i) / kRate));
    }
  }

  Random random_;
  std::vector<float> samples_;
};

/// One style: what plays in each beat of a bar of four, given the beat's number in the song.
using Style = std::function<void(Track&, const Kit&, int beat, double at, double period)>;

const double kRoots[] = {110.0, 87.3, 98.0, 130.8};

double Root(int beat) {
  return kRoots[(beat / 4) % 4];
}

/// Kick on 1 and 3, snare on 2 and 4, eighth hats.
void Rock(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0 || place == 2) song.Kick(song.Loose(at), 0.8, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.6, kit.snareTone);
  song.Hat(song.Loose(at), 0.25, kit.hatBrightness);
  song.Hat(song.Loose(at + period * (0.5 + kit.swing)), 0.15, kit.hatBrightness);
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// The backbeat only on 3: the groove feels half as fast, but the hats, the bass and the
/// changes keep the beat.
void HalfTime(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 1 && song.Next() < 0.5) song.Kick(song.Loose(at + period / 2), 0.5, kit.kickHz);
  if (place == 2) song.Snare(song.Loose(at), 0.7, kit.snareTone);
  song.Hat(song.Loose(at), 0.3, kit.hatBrightness);
  song.Hat(song.Loose(at + period / 2), 0.12, kit.hatBrightness);
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// A kick on every beat, an open hat between, a clap on 2 and 4.
void FourOnTheFloor(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  song.Kick(at, 0.85, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(at, 0.45, kit.snareTone);
  song.Hat(at + period / 2, 0.35, kit.hatBrightness);
  song.Pluck(at + period / 2, kit.bassLevel, Root(beat) / 2, period * 0.4);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// A slow groove with sixteenth hats and a kick on the "and" of 3.
void Sixteenths(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 2) song.Kick(song.Loose(at + period / 2), 0.7, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.7, kit.snareTone);
  for (int s = 0; s < 4; ++s) {
    song.Hat(song.Loose(at + period * s / 4), s == 0 ? 0.22 : 0.12, kit.hatBrightness);
  }
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// A fast breakbeat: kick on 1 and the "and" of 3, snare on 2 and 4, sixteenth hats.
void Breakbeat(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 2) song.Kick(song.Loose(at + period / 2), 0.7, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.75, kit.snareTone);
  song.Hat(song.Loose(at), 0.2, kit.hatBrightness);
  song.Hat(song.Loose(at + period / 2), 0.12, kit.hatBrightness);
  song.Pluck(at, kit.bassLevel * 1.3, Root(beat) / 2, period * 0.9);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// No drums: a bass note on every beat and a chord on every bar.
void BassAndChords(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  song.Pluck(song.Loose(at), 0.3 + kit.bassLevel, Root(beat) / (place == 2 ? 1.5 : 2),
             period * 0.8);
  if (place == 0) song.Chord(at, 0.25, Root(beat) * 2, period * 4);
}

/// No drums: a chord on every beat, an eighth note between.
void PianoEighths(Track& song, const Kit& kit, int beat, double at, double period) {
  song.Chord(song.Loose(at), beat % 4 == 0 ? 0.4 : 0.3, Root(beat) * 2, period * 0.9);
  song.Pluck(song.Loose(at + period * (0.5 + kit.swing)), 0.15, Root(beat) * 3, period * 0.4);
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
}

/// Half-time over long chords and no bass line: only the hats and the changes keep the beat.
void HalfTimePads(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 2) song.Snare(song.Loose(at), 0.75, kit.snareTone);
  song.Hat(song.Loose(at), 0.28, kit.hatBrightness);
  song.Hat(song.Loose(at + period / 2), 0.1, kit.hatBrightness);
  if (place == 0) song.Chord(at, 0.2, Root(beat), period * 4);
}

/// A slow swung groove: kick on 1 and the "and" of 2, snare on 2 and 4, a bass note with each
/// kick.
void BoomBap(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  const double and_ = at + period * (0.5 + 0.1);
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 1) song.Kick(song.Loose(and_), 0.6, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.8, kit.snareTone);
  song.Hat(song.Loose(at), 0.2, kit.hatBrightness);
  song.Hat(song.Loose(and_), 0.14, kit.hatBrightness);
  if (place == 0) song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 1.4);
  if (place == 1) song.Pluck(and_, kit.bassLevel, Root(beat) / 2, period * 1.4);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

// Styles written after the tempo rule was set, and never used to set it: held out.

/// Funk: kick on 1 and the "and" of 2, snare on 2 and 4, sixteenth hats with the eighths
/// accented and light ghost strokes between.
void Funk(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 1) song.Kick(song.Loose(at + period / 2), 0.6, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.7, kit.snareTone);
  for (int s = 0; s < 4; ++s) {
    const double level = s == 0 ? 0.25 : s == 2 ? 0.2 : 0.07;
    song.Hat(song.Loose(at + period * s / 4), level, kit.hatBrightness);
  }
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.45);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// Half-time with the hats in sixteenths of the beat, the accent on each beat.
void HalfTimeSixteenths(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (place == 2) song.Snare(song.Loose(at), 0.75, kit.snareTone);
  for (int s = 0; s < 4; ++s) {
    song.Hat(song.Loose(at + period * s / 4), s == 0 ? 0.28 : 0.1, kit.hatBrightness);
  }
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// A shuffle: kick on 1 and 3, snare on 2 and 4, hats on the beat and the last third of it.
void Shuffle(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0 || place == 2) song.Kick(song.Loose(at), 0.8, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.65, kit.snareTone);
  song.Hat(song.Loose(at), 0.25, kit.hatBrightness);
  song.Hat(song.Loose(at + period * 2 / 3), 0.17, kit.hatBrightness);
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.6);
  song.Pluck(at + period * 2 / 3, kit.bassLevel * 0.7, Root(beat) / 2, period * 0.3);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// Fast and plain: kick and snare in turn on every beat, a cymbal on each, nothing between.
void Punk(Track& song, const Kit& kit, int beat, double at, double period) {
  if (beat % 2 == 0) song.Kick(song.Loose(at), 0.85, kit.kickHz);
  if (beat % 2 == 1) song.Snare(song.Loose(at), 0.7, kit.snareTone);
  song.Hat(song.Loose(at), 0.3, kit.hatBrightness);
  song.Pluck(at, kit.bassLevel, Root(beat) / 2, period * 0.9);
  if (beat % 4 == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

/// Soul: a tambourine on every beat, snare on 2 and 4, a walking bass in eighths.
void Soul(Track& song, const Kit& kit, int beat, double at, double period) {
  const int place = beat % 4;
  if (place == 0) song.Kick(song.Loose(at), 0.75, kit.kickHz);
  if (place == 1 || place == 3) song.Snare(song.Loose(at), 0.65, kit.snareTone);
  song.Hat(song.Loose(at), 0.3, kit.hatBrightness);
  song.Pluck(song.Loose(at), kit.bassLevel, Root(beat) / 2, period * 0.45);
  song.Pluck(song.Loose(at + period / 2), kit.bassLevel * 0.8, Root(beat) * 0.75, period * 0.45);
  if (place == 0) song.Chord(at, kit.chordLevel, Root(beat) * 2, period * 4);
}

struct Case {
  std::string style;
  Style play;
  double bpm;
  bool heldOut = false;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const auto add = [&](const std::string& name, Style play, std::initializer_list<double> bpms,
                       bool heldOut = false) {
    for (double bpm : bpms) cases.push_back({name, play, bpm, heldOut});
  };
  add("rock", Rock, {92, 108, 126, 144, 168, 186});
  add("half-time", HalfTime, {140, 156, 172, 180, 188});
  add("four-on-the-floor", FourOnTheFloor, {118, 124, 128, 136, 150});
  add("sixteenths", Sixteenths, {90, 94, 100, 106});
  add("breakbeat", Breakbeat, {164, 174, 182});
  add("bass-and-chords", BassAndChords, {98, 128, 164});
  add("piano-eighths", PianoEighths, {96, 120, 150, 176});
  add("half-time-pads", HalfTimePads, {178, 184, 190});
  add("boom-bap", BoomBap, {88, 92, 96});
  add("funk", Funk, {90, 96, 102}, true);
  add("half-time-sixteenths", HalfTimeSixteenths, {176, 182, 190}, true);
  add("shuffle", Shuffle, {90, 94, 124}, true);
  add("punk", Punk, {178, 186, 194}, true);
  add("soul", Soul, {92, 96, 112}, true);
  return cases;
}

struct Outcome {
  bool right = false, doubled = false, halved = false;
  double beatF = 0;
};

Outcome Measure(const Case& c, std::uint32_t seed) {
  Track song(seed);
  Random r{seed * 7919u + 1};
  const Kit kit{45 + 20 * r.Next(),    0.2 + 0.5 * r.Next(),  0.3 + 0.6 * r.Next(),
                0.15 + 0.2 * r.Next(), 0.1 + 0.15 * r.Next(), r.Next() < 0.3 ? 0.08 : 0.0};
  const double period = 60 / c.bpm;
  const double start = 0.3 + 0.5 * r.Next();
  std::vector<double> truth;
  for (int beat = 0; start + beat * period < kSeconds - 0.5; ++beat) {
    truth.push_back(start + beat * period);
    c.play(song, kit, beat, truth.back(), period);
  }
  const auto audio = song.Finish(0.01);
  const auto features = analysis::Analyse(audio);
  const double found = analysis::EstimateBeatPeriod(features);
  Outcome outcome;
  if (found > 0) {
    const double ratio = period / found;  // the found tempo over the true one
    outcome.right = std::abs(ratio - 1) < 0.04;
    outcome.doubled = std::abs(ratio - 2) < 0.08;
    outcome.halved = std::abs(ratio - 0.5) < 0.02;
  }
  outcome.beatF = analysis::FMeasure(truth, analysis::TrackBeats(features, found)).fMeasure;
  return outcome;
}

struct Tally {
  int songs = 0, right = 0, doubled = 0, halved = 0;
  double beatF = 0;
};

/// Every case in three sounds, once per run.
const std::map<std::string, Tally>& AllTallies() {
  static const std::map<std::string, Tally> all = [] {
    std::map<std::string, Tally> tallies;
    std::uint32_t seed = 1;
    for (const auto& c : Cases()) {
      for (int sound = 0; sound < 3; ++sound) {
        const auto outcome = Measure(c, seed++);
        for (auto* tally : {&tallies[c.style], &tallies[c.heldOut ? "held-out" : "all"]}) {
          ++tally->songs;
          tally->right += outcome.right;
          tally->doubled += outcome.doubled;
          tally->halved += outcome.halved;
          tally->beatF += outcome.beatF;
        }
        if (!outcome.right) {
          fmt::print(stderr, "  {} at {} bpm, sound {}: {}\n", c.style, c.bpm, sound,
                     outcome.doubled  ? "double"
                     : outcome.halved ? "half"
                                      : "neither");
        }
      }
    }
    return tallies;
  }();
  return all;
}

void TempoOctave(benchmark::State& state, const std::string& style) {
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(AllTallies());
    state.ResumeTiming();
  }
  const auto& tally = AllTallies().at(style);
  state.counters["right"] = double(tally.right) / tally.songs;
  state.counters["double"] = double(tally.doubled) / tally.songs;
  state.counters["half"] = double(tally.halved) / tally.songs;
  state.counters["beat_F"] = tally.beatF / tally.songs;
  state.counters["songs"] = tally.songs;
}

BENCHMARK_CAPTURE(TempoOctave, rock, std::string("rock"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, half_time, std::string("half-time"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, four_on_the_floor, std::string("four-on-the-floor"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, sixteenths, std::string("sixteenths"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, breakbeat, std::string("breakbeat"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, bass_and_chords, std::string("bass-and-chords"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, piano_eighths, std::string("piano-eighths"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, half_time_pads, std::string("half-time-pads"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, boom_bap, std::string("boom-bap"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, all, std::string("all"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, funk, std::string("funk"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, half_time_sixteenths, std::string("half-time-sixteenths"))
    ->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, shuffle, std::string("shuffle"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, punk, std::string("punk"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, soul, std::string("soul"))->Iterations(1);
BENCHMARK_CAPTURE(TempoOctave, held_out, std::string("held-out"))->Iterations(1);

}  // namespace

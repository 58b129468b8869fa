// The tempo chosen between a beat and its double, on short grooves written here: the beat is the
// pulse a listener taps, not the one the kick and snare alone suggest.
#include "beat_tracker.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace analysis {
namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 20;

enum class Drum { Kick, Snare, Hat };

/// One stroke of a groove: where it falls in a bar of four beats, in beats, and how loud.
struct Stroke {
  double beat;
  Drum drum;
  double level;
};

/// The strokes of one bar, played bar after bar at `bpm` over a held chord that changes each bar.
Audio Play(const std::vector<Stroke>& bar, double bpm) {
  std::vector<float> samples(std::size_t(kSeconds * kRate));
  std::uint32_t noise = 12345;
  const auto random = [&] {
    noise = noise * 1664525u + 1013904223u;
    return double(noise >> 8) / 8388608.0 - 1;
  };
  const auto add = [&](double at, double length, auto sound) {
    const auto from = long(at * kRate);
    for (long i = 0; i < long(length * kRate) && from + i < long(samples.size()); ++i) {
      samples[std::size_t(from + i)] += float(sound(double(i) / kRate));
    }
  };
  const double period = 60 / bpm, pi = std::numbers::pi;
  for (int b = 0; 0.5 + 4 * b * period < kSeconds; ++b) {
    const double start = 0.5 + 4 * b * period;
    const double root = b % 2 ? 98 : 131;
    add(start, 4 * period, [&](double t) {
      return 0.05 * std::exp(-t) * (std::sin(2 * pi * root * t) + std::sin(3 * pi * root * t));
    });
    for (const auto& stroke : bar) {
      const double at = start + stroke.beat * period;
      double last = 0;
      switch (stroke.drum) {
        case Drum::Kick:
          add(at, 0.3, [&](double t) {
            return stroke.level * std::exp(-t * 14) *
                   std::sin(2 * pi * 55 * t * (1 + std::exp(-t * 40)));
          });
          break;
        case Drum::Snare:
          add(at, 0.2, [&](double t) {
            return stroke.level * std::exp(-t * 22) *
                   (0.7 * random() + 0.4 * std::sin(2 * pi * 190 * t));
          });
          break;
        case Drum::Hat:
          add(at, 0.05, [&](double) {
            const double n = random(), high = n - 0.7 * last;
            last = n;
            return stroke.level * high;
          });
          break;
      }
    }
  }
  return {std::move(samples), kRate};
}

std::vector<Stroke> Hats(double every, double onBeat, double between) {
  std::vector<Stroke> hats;
  for (double at = 0; at < 4; at += every) {
    hats.push_back({at, Drum::Hat, std::fmod(at, 1.0) == 0 ? onBeat : between});
  }
  return hats;
}

std::vector<Stroke> With(std::vector<Stroke> bar, const std::vector<Stroke>& more) {
  bar.insert(bar.end(), more.begin(), more.end());
  return bar;
}

struct Groove {
  std::string name;
  std::vector<Stroke> bar;
  double bpm;
};

TEST(TempoOctave, TheBeatIsThePulseThePercussionKeeps) {
  const std::vector<Stroke> backbeat = {
      {0, Drum::Kick, 0.8}, {1, Drum::Snare, 0.6}, {2, Drum::Kick, 0.8}, {3, Drum::Snare, 0.6}};
  const std::vector<Stroke> halfTime = {{0, Drum::Kick, 0.85}, {2, Drum::Snare, 0.7}};
  const std::vector<Groove> grooves = {
      // Kick and snare a bar of two apart, but hats even on every beat with light eighths.
      {"half-time", With(halfTime, Hats(0.5, 0.3, 0.12)), 184},
      // The same strokes slower: the eighth hats are the beat's divisions, not beats.
      {"eighths", With(backbeat, Hats(0.5, 0.25, 0.15)), 92},
      // Even sixteenths show no level of their own between the beat and its division.
      {"sixteenths", With(backbeat, Hats(0.25, 0.22, 0.12)), 94},
      // Hats only on the beats, nothing between: the faster pulse is not divided.
      {"undivided", With(halfTime, Hats(1, 0.3, 0)), 92},
  };
  for (const auto& groove : grooves) {
    const double period = EstimateBeatPeriod(Analyse(Play(groove.bar, groove.bpm)));
    ASSERT_GT(period, 0) << groove.name;
    EXPECT_NEAR(60 / period, groove.bpm, groove.bpm * 0.03) << groove.name;
  }
}

}  // namespace
}  // namespace analysis

#include "engine/audio/dsp_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr double kRate = 48000;
constexpr double kBlock = 512 / kRate;

// A device whose blocks come late by a random share of a block, and whose crystal runs a
// little fast against the system timer, read by a main thread at uneven moments.
struct JitteryDevice {
  double drift = 1.0005;  // device seconds per timer second
  std::mt19937 random{7};
  long block = 0;
  double reportedSeconds = 0;
  double reportedAt = 0;

  /// Delivers every block whose callback has happened by timer time `now`.
  void RunUntil(double now) {
    std::uniform_real_distribution<double> late(0, 0.6 * kBlock);
    for (;;) {
      const double due = (block + 1) * kBlock / drift;
      const double at = due + late(random);
      if (at > now) return;
      ++block;
      reportedSeconds = block * kBlock;
      reportedAt = std::max(reportedAt, at);
    }
  }
};

TEST(DspClockTest, FollowsJitteryBlocksSmoothlyWithoutGoingBackOrDrifting) {
  JitteryDevice device;
  DspClock clock(kBlock);
  std::mt19937 random{3};
  std::uniform_real_distribution<double> gap(0.0005, 0.02);

  double now = 0.5;
  device.RunUntil(now);
  double last = clock.Read(now, device.reportedSeconds, device.reportedAt);
  double worstError = 0;
  double worstRate = 0;
  double finalError = 0;
  while (now < 120) {
    const double dt = gap(random);
    now += dt;
    device.RunUntil(now);
    const double value = clock.Read(now, device.reportedSeconds, device.reportedAt);
    ASSERT_GE(value, last) << "at " << now;
    const double truth = now * device.drift;
    finalError = std::abs(value - truth);
    if (now > 2) worstError = std::max(worstError, finalError);
    worstRate = std::max(worstRate, std::abs((value - last) / dt - 1));
    last = value;
  }
  // Following the timer alone would be 60 ms (over five blocks) off by now.
  EXPECT_LT(finalError, kBlock);
  EXPECT_LT(worstError, 1.5 * kBlock);
  // Read raw, the clock would stand still and then jump a block; eased, it keeps its pace.
  EXPECT_LT(worstRate, 0.15);
}

TEST(DspClockTest, AStalledDeviceHoldsTheClockAndItNeverRunsBack) {
  DspClock clock(kBlock);
  double last = clock.Read(1.0, 1.0, 1.0);
  // No block for half a second: the clock runs at most two blocks past the last one.
  for (double now = 1.0; now < 1.5; now += 0.001) {
    const double value = clock.Read(now, 1.0, 1.0);
    ASSERT_GE(value, last);
    last = value;
  }
  EXPECT_LE(last, 1.0 + 2 * kBlock + 1e-12);
  // The device resumes where it stopped; the clock waits for it rather than stepping back.
  double reported = 1.0;
  for (double now = 1.5; now < 2.0; now += 0.001) {
    reported += 0.001;
    const double value = clock.Read(now, reported, now);
    ASSERT_GE(value, last);
    last = value;
  }
  EXPECT_NEAR(last, reported, kBlock);
}

}  // namespace
}  // namespace engine

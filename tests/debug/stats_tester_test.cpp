/*
 * Checks the generators of made-up history: random sessions that add up to a calorie target, and a
 * month of weighings along a cosine. The random engine has a fixed seed and the moment is passed
 * in, so the checks are on bounds and totals and not on single sessions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "core/tools/system_time.h"
#include "debug/tools/stats_tester.h"
#include "profiles/history/stats.h"

namespace {

using namespace std::chrono_literals;
using Zentri::Profiles::Stats;
using Zentri::Robot::AddRandomSessionsForCalories;

TEST(StatsFaker, AddsSessionsWithinTheSpanUntilTheCaloriesAreReached) {
  const auto now = std::chrono::system_clock::now();
  const auto from = now - 21 * 24h;
  const struct {
    int target;
    int sessionsAtLeast;
    int sessionsAtMost;
  } cases[] = {{0, 0, 0}, {-5, 0, 0}, {1, 1, 1}, {500, 1, 500}};
  for (const auto& c : cases) {
    Stats stats;
    std::mt19937_64 random(7);
    const int added =
        AddRandomSessionsForCalories(stats, c.target, from, now, {"a", "b"}, 3, random, now);
    EXPECT_GE(added, c.sessionsAtLeast) << c.target;
    EXPECT_LE(added, c.sessionsAtMost) << c.target;
    // The total must hit the target exactly, without overshooting, and a negative target counts as
    // 0.
    EXPECT_EQ(stats._totalCaloriesBurnt, std::max(c.target, 0)) << c.target;
    int sessions = 0;
    for (const auto& workout : stats.WorkoutStats.Array()) {
      for (const auto& session : workout.SessionHistory) {
        ++sessions;
        // Start times may miss the ends of the span by up to a second.
        EXPECT_GE(session.TimeStarted(), from - 1s);
        EXPECT_LE(session.TimeStarted(), now + 1s);
      }
    }
    EXPECT_EQ(sessions, added) << c.target;
  }
}

TEST(StatsFaker, AddsNothingWithoutWorkouts) {
  Stats stats;
  std::mt19937_64 random(7);
  const auto now = std::chrono::system_clock::now();
  // With an empty list of workouts there is nothing to attach a session to, so the call has to
  // return 0 although the target of 100 is not reached.
  EXPECT_EQ(AddRandomSessionsForCalories(stats, 100, now - 24h, now, {}, 0, random, now), 0);
  EXPECT_EQ(stats._totalCaloriesBurnt, 0);
}

TEST(WeightFaker, WalksOneTurnOfTheCosineOverTheMonthAtMidnights) {
  const auto now = std::chrono::system_clock::now();
  const auto weighings = Zentri::Robot::FakeWeighings(now);

  ASSERT_EQ(weighings.size(), 32u);
  EXPECT_EQ(weighings.front().weightKg, 20);
  EXPECT_LE(weighings.back().day, now);
  // The last weighing lies less than a day back and, by the check below, at a local midnight.
  EXPECT_GT(weighings.back().day, now - 24h);
  float lightest = 20;
  for (std::size_t i = 0; i < weighings.size(); ++i) {
    const auto local = Tools::SystemTime::Local(weighings[i].day);
    EXPECT_EQ(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 0) << i;
    // Comparing a weight with its own floor shows that it is a whole number.
    EXPECT_EQ(weighings[i].weightKg, std::floor(weighings[i].weightKg)) << i;
    if (i > 0) EXPECT_GT(weighings[i].day, weighings[i - 1].day) << i;
    lightest = std::min(lightest, weighings[i].weightKg);
  }
  // Half way round the cosine is at its lowest, and whole kilograms round that down to 0.
  EXPECT_EQ(weighings[15].weightKg, 0);
  EXPECT_EQ(lightest, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <random>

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
    EXPECT_EQ(stats._totalCaloriesBurnt, std::max(c.target, 0)) << c.target;
    int sessions = 0;
    for (const auto& workout : stats.WorkoutStats.Array()) {
      for (const auto& session : workout.SessionHistory) {
        ++sessions;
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
  EXPECT_EQ(AddRandomSessionsForCalories(stats, 100, now - 24h, now, {}, 0, random, now), 0);
  EXPECT_EQ(stats._totalCaloriesBurnt, 0);
}

}  // namespace

/*
 * Tests shuffling, a frame-time tracker and small event and number helpers. Shuffling without a
 * generator draws its randomness from the current world, so those cases build a world with a
 * chosen seed, while the tracker reads its frame time from a stepped one.
 */
#include "core/tools/extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "support/world_fixture.h"

namespace Tools {
namespace {

std::vector<int> ShuffledInWorld(std::uint64_t seed) {
  engine::VirtualClock clock;
  // The world must be alive during the shuffle, which takes no generator and follows this seed.
  // Both world and clock are gone on return, so each call starts afresh.
  engine::World world({.clock = &clock, .seed = seed});
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  ShuffleList::Shuffle(list);
  return list;
}

TEST(ShuffleList, FollowsTheWorldsSeedAndKeepsEveryItem) {
  const auto first = ShuffledInWorld(7);
  EXPECT_EQ(ShuffledInWorld(7), first);
  EXPECT_NE(ShuffledInWorld(8), first);
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(20);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(sorted, all);
  EXPECT_NE(first, all);

  std::vector<int> empty, one{42};
  ShuffleList::Shuffle(empty);
  ShuffleList::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ShuffleList, ReachesEveryOrderOfThreeItems) {
  std::mt19937_64 generator(1);
  std::set<std::vector<int>> seen;
  // Three items have 3! = 6 orders. The fixed generator seed makes the 200 tries the same on every
  // run.
  for (int i = 0; i < 200; ++i) {
    std::vector<int> list{1, 2, 3};
    ShuffleList::Shuffle(list, generator);
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 6u);
}

class TimeTrackerTest : public kordo::testing::WorldTest {};

TEST_F(TimeTrackerTest, AddsFrameTimesAndResets) {
  TimeTracker tracker;
  tracker._timeScale = 0.5f;
  Step();
  tracker.Advance();
  tracker.Advance(0.25f);
  // The previous time is the total before the latest Advance, here one frame. The scale of 0.5
  // halves neither step.
  EXPECT_FLOAT_EQ(tracker._previousTime, static_cast<float>(world.time.deltaTime));
  EXPECT_FLOAT_EQ(tracker._currentTime, static_cast<float>(world.time.deltaTime) + 0.25f);
  tracker.Reset();
  EXPECT_EQ(tracker._currentTime, 0);
  EXPECT_EQ(tracker._previousTime, 0);
  EXPECT_EQ(tracker._timeScale, 1);
}

TEST(MyExtensions, SetSoleListenerDropsTheOthers) {
  engine::Event<int> event;
  std::vector<std::string> heard;
  event.Add([&](int v) { heard.push_back("old " + std::to_string(v)); });
  MyExtensions::SetSoleListener(event,
                                [&](int v) { heard.push_back("sole " + std::to_string(v)); });
  event.Invoke(3);
  EXPECT_EQ(heard, std::vector<std::string>{"sole 3"});

  std::string got = "untouched";
  // An empty callback is skipped without an error.
  MyExtensions::InvokeIfNotNull(nullptr, "x");
  MyExtensions::InvokeIfNotNull([&](const std::string& s) { got = s; }, "called");
  EXPECT_EQ(got, "called");
  EXPECT_FLOAT_EQ(MyExtensions::Remap(15, 10, 20, 0, 100), 50);
  // Input outside the source range is extrapolated, not clamped: (30 - 10) / 10 * 100 = 200.
  EXPECT_FLOAT_EQ(MyExtensions::Remap(30, 10, 20, 0, 100), 200);
}

}  // namespace
}  // namespace Tools

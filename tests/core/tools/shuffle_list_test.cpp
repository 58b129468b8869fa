/*
 * Checks that a shuffle given no generator follows the seed of the live world, keeps every item
 * and accepts lists of none or one, and that a given generator can reach each order of three
 * items. ShuffledInWorld builds a new world on every call, so two calls share no random state.
 */
#include "core/tools/shuffle_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "support/world_fixture.h"

namespace Tools {
namespace {

std::vector<int> ShuffledInWorld(std::uint64_t seed) {
  engine::VirtualClock clock;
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
  // The fixed seed makes the 200 shuffles the same on every run, so the count of 3! = 6 orders
  // cannot fail by chance.
  std::mt19937_64 generator(1);
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 200; ++i) {
    std::vector<int> list{1, 2, 3};
    ShuffleList::Shuffle(list, generator);
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace Tools

/*
 * Builds small bar lists from start and duration pairs, applies one or two operations and compares
 * the pairs that result. The operations change the list in place, so a later call works on what
 * the earlier one left: removing deviants opens gaps, and filling then closes them. Most tests
 * follow that pattern, while others change the speed, derive bars from beats or query a constant
 * list.
 */
#include "music/beats/bar_list.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace Zentri {
namespace {

/// Bars from (start, duration) pairs.
BarList Bars(std::initializer_list<std::pair<float, float>> spans) {
  BarList list;
  for (const auto& [start, duration] : spans) {
    Bar bar;
    bar._startTime = start;
    bar._duration = duration;
    list._bars.push_back(bar);
  }
  return list;
}

// Reduces a list to comparable pairs. The comparison is exact, which suits values such as 1.5 and
// 3.5 that a float holds without rounding.
std::vector<std::pair<float, float>> Spans(const BarList& list) {
  std::vector<std::pair<float, float>> spans;
  for (const auto& bar : list._bars) spans.emplace_back(bar._startTime, bar._duration);
  return spans;
}

TEST(BarList, ADeviantBarGoesAndItsGapWidensTheBarBefore) {
  auto bars = Bars({{0, 2}, {2, 2}, {4, 1.5f}, {5.5f, 2}, {7.5f, 2}});
  bars.RemoveDeviants(2);
  EXPECT_EQ(Spans(bars),
            (std::vector<std::pair<float, float>>{{0, 2}, {2, 2}, {5.5f, 2}, {7.5f, 2}}));
  // 1.5 s is shorter than a bar at 120 + 8 bpm (1.875 s).
  bars.FillEmptyRegions(8, 9.5f);
  // The gap from 4 to 5.5 is added to the bar starting at 2, giving 5.5 - 2 = 3.5. The end passed
  // in, 9.5, is where the last bar stops, so nothing is appended.
  EXPECT_EQ(Spans(bars),
            (std::vector<std::pair<float, float>>{{0, 2}, {2, 3.5f}, {5.5f, 2}, {7.5f, 2}}));
}

TEST(BarList, FillingGapsAndEnds) {
  // A 1.9 s gap becomes a bar of its own; a 4.5 s gap two median bars and a short remainder.
  auto bars = Bars({{4, 2}, {7.9f, 2}, {14.4f, 2}});
  bars.FillEmptyRegions(8, 21);
  // The stretch from 0 to 4 takes two bars. From 9.9 to 14.4, two bars use 4 s and the 0.5 s left
  // widens the second to 2.5. After 16.4, two bars reach 20.4 and the last 0.6 s before 21 stays
  // empty.
  const std::vector<std::pair<float, float>> expected = {
      {0, 2},    {2, 2},        {4, 2},     {6, 1.9f},  {7.9f, 2},
      {9.9f, 2}, {11.9f, 2.5f}, {14.4f, 2}, {16.4f, 2}, {18.4f, 2}};
  ASSERT_EQ(bars._bars.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A tolerance is needed because sums such as 7.9 + 2 are rounded in float.
    EXPECT_NEAR(bars._bars[i]._startTime, expected[i].first, 1e-4) << i;
    EXPECT_NEAR(bars._bars[i]._duration, expected[i].second, 1e-4) << i;
  }
}

TEST(BarList, BarsOfNoLengthAreRemovedAndNothingIsFilledWithoutAMedian) {
  auto bars = Bars({{0, 0}, {2, 0}, {4, 0}});
  bars.RemoveDeviants(2);
  EXPECT_TRUE(bars._bars.empty());
  bars.FillEmptyRegions(8, 100);
  EXPECT_TRUE(bars._bars.empty());

  auto mixed = Bars({{0, 2}, {2, 0}, {4, 2}});
  mixed.RemoveDeviants(2);
  EXPECT_EQ(Spans(mixed), (std::vector<std::pair<float, float>>{{0, 2}, {4, 2}}));
}

TEST(BarList, HalfAndDoubleSpeed) {
  auto bars = Bars({{0, 1.2f}, {1.2f, 1.2f}, {2.4f, 1.2f}});
  bars._bars[0]._avgEnergy = 1;
  bars._bars[1]._avgEnergy = 3;
  bars.HalfSpeed();
  // The first two bars merge into 1.2 + 1.2 = 2.4 s with the mean energy (1 + 3) / 2 = 2. The
  // third has no partner but is kept.
  ASSERT_EQ(bars._bars.size(), 2u);
  EXPECT_FLOAT_EQ(bars._bars[0]._duration, 2.4f);
  EXPECT_FLOAT_EQ(bars._bars[0]._avgEnergy, 2);
  EXPECT_FLOAT_EQ(bars._bars[1]._startTime, 2.4f);

  auto slow = Bars({{0, 3}, {3, 3}});
  slow._bars[0]._avgEnergy = 5;
  slow.DoubleSpeed();
  EXPECT_EQ(Spans(slow), (std::vector<std::pair<float, float>>{
                             {0, 1.5f}, {1.5f, 1.5f}, {3, 1.5f}, {4.5f, 1.5f}}));
  // When a bar is split, the first half keeps the energy and the second starts at 0.
  EXPECT_EQ(slow._bars[0]._avgEnergy, 5);
  EXPECT_EQ(slow._bars[1]._avgEnergy, 0);
}

TEST(BarList, BarsFromBeatsTakeTheirEnergy) {
  // Two stray beats, then a full bar, then a bar that never sees its fourth beat.
  std::vector<BeatInfo> beats;
  const int positions[] = {3, 4, 1, 2, 3, 4, 1, 2};
  for (int i = 0; i < 8; ++i) {
    beats.emplace_back(i, 0.5f * static_cast<float>(i), static_cast<float>(i), 0.5f, 120,
                       positions[i], false);
  }
  BarList bars;
  bars.CreateFromBeats(beats);
  ASSERT_EQ(bars._bars.size(), 2u);
  // The bar opens at the first beat with position 1, index 2 at 1.0 s, so the two stray beats
  // belong to no bar.
  EXPECT_EQ(bars._bars[0]._beatIndex, 2);
  EXPECT_FLOAT_EQ(bars._bars[0]._startTime, 1);
  EXPECT_FLOAT_EQ(bars._bars[0]._duration, 2);
  EXPECT_FLOAT_EQ(bars._bars[0]._avgEnergy, (2 + 3 + 4 + 5) / 4.0f);
  EXPECT_EQ(bars._bars[1]._duration, 0);
  // The sum is divided by four even though the bar has two beats: 13 / 4 = 3.25.
  EXPECT_FLOAT_EQ(bars._bars[1]._avgEnergy, (6 + 7) / 4.0f);
}

TEST(BarList, ClosestBarAndMedian) {
  const auto bars = Bars({{0, 2}, {2, 1}, {4, 3}});
  EXPECT_EQ(bars.FindClosestBar(-5), 0);
  // Distance is measured to bar starts. Time 1 is equally far from 0 and 2, and the earlier bar
  // wins; 3.1 is 1.1 from 2 but 0.9 from 4.
  EXPECT_EQ(bars.FindClosestBar(1), 0);
  EXPECT_EQ(bars.FindClosestBar(3.1f), 2);
  EXPECT_EQ(BarList().FindClosestBar(1), -1);
  EXPECT_EQ(bars.CalcMedianLength(), 2);
  // With an even count the upper of the two middle values is taken, not their mean.
  EXPECT_EQ(Bars({{0, 1}, {0, 4}}).CalcMedianLength(), 4);
  EXPECT_EQ(bars._bars[0].ToString(), "Start:0 Length:2");
  EXPECT_EQ(Bar::DurationToBpm(2), 120);
  EXPECT_EQ(Bar::BpmToDuration(120), 2);
}

}  // namespace
}  // namespace Zentri

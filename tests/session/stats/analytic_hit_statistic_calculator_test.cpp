/*
 * Feeds AnalyticHitStatisticCalculator a fixed list of entries and checks the percentage it gives
 * each kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "session/stats/analytic_hit_statistic_calculator.h"

namespace Zentri {
namespace {

using Profiles::EntryMoveIdStats;
using StatType = EntryMoveIdStats::StatType;

// Counts are summed before dividing: jabs give (25 + 10) / (30 + 10) = 87.5 percent, where
// averaging the two rates would give about 91.7. Squats flew without a hit, so they read 0, not
// -1.
TEST(HitPercentages, EachKindItsRateAndMinusOneForKindsThatNeverFlew) {
  const std::vector<EntryMoveIdStats> entries = {
      {StatType::Boxing_Jab, {30, 25}},
      {StatType::Boxing_Squat, {4, 0}},
      {StatType::Boxing_Jab, {10, 10}},  // a kind may appear twice in a stored result
      {StatType::Unknown, {5, 5}},
  };
  const AnalyticHitStatisticCalculator rates(entries);
  EXPECT_FLOAT_EQ(rates.jabPercentage, 87.5f);
  EXPECT_FLOAT_EQ(rates.squatPercentage, 0);
  for (float other : {rates.crossPercentage, rates.upperPercentage, rates.hookPercentage,
                      rates.dodgePercentage, rates.blockPercentage}) {
    EXPECT_EQ(other, -1);
  }
}

}  // namespace
}  // namespace Zentri

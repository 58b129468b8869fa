/*
 * Does all its work in the constructor: it adds up the counts per kind of move, then writes the
 * rates through pointers to the inherited percentage fields.
 */
#include "session/stats/analytic_hit_statistic_calculator.h"

#include <map>

namespace Zentri {

using Profiles::MoveStats;
using StatType = Profiles::EntryMoveIdStats::StatType;

AnalyticHitStatisticCalculator::AnalyticHitStatisticCalculator(
    std::span<const Profiles::EntryMoveIdStats> entries) {
  std::map<StatType, MoveStats> sums;
  for (const auto& entry : entries) {
    // Entries of the same kind are pooled before dividing: 8 of 10 and 12 of 30 make 20 of 40,
    // which is 50 percent, not the average of 80 and 40.
    auto& sum = sums[entry.key];
    sum._numGenerated += entry.value._numGenerated;
    sum._numHit += entry.value._numHit;
  }
  const std::pair<StatType, float*> targets[] = {
      {StatType::Boxing_Jab, &jabPercentage},        {StatType::Boxing_Cross, &crossPercentage},
      {StatType::Boxing_UpperCut, &upperPercentage}, {StatType::Boxing_Hook, &hookPercentage},
      {StatType::Boxing_Dodge, &dodgePercentage},    {StatType::Boxing_Block, &blockPercentage},
      {StatType::Boxing_Squat, &squatPercentage},
  };
  for (const auto& [type, percentage] : targets) {
    const auto found = sums.find(type);
    // Skipping a kind without cues avoids a division by zero and leaves its field at its initial
    // value.
    if (found == sums.end() || found->second._numGenerated <= 0) continue;
    *percentage = static_cast<float>(found->second._numHit) /
                  static_cast<float>(found->second._numGenerated) * 100.0f;
  }
}

}  // namespace Zentri

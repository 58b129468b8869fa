// The hit rate of each kind of move over a set of stored per-move counts, as percentages for
// the end-of-session reports: -1 for a kind that had no cues.
#pragma once

#include <span>

#include "profiles/results/move_stats.h"
#include "services/analytics/analytics_events.h"

namespace Zentri {

class AnalyticHitStatisticCalculator : public Analytics::HitPercentages {
 public:
  explicit AnalyticHitStatisticCalculator(std::span<const Profiles::EntryMoveIdStats> entries);

  /// The seven rates into an end-of-session event.
  void CopyTo(Analytics::HitPercentages& event) const { event = *this; }
};

}  // namespace Zentri

// The rules of a chart's axes: round ticks that cover the values, their texts, and the dates
// under a line of days. A player reads them from two metres away, so there are few of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace Zentri::Kordo::UI {

struct AxisTicks {
  double min = 0;
  double max = 1;
  double step = 1;
  std::vector<double> values;  // from min to max, both included
};

/// Ticks at a round step (1, 2, 2.5 or 5 times a power of ten) from `low` up to at least `high`,
/// at most `most` steps; an empty range gets the steps of 0 to 1.
AxisTicks RoundTicks(double low, double high, int most = 4);
/// A tick's value with the decimals its step needs: 10 reads "10", 0.25 of step 0.25 "0.25".
std::string TickText(double value, double step);
/// The local date of a time as a short text for an axis: `pattern` holds {d} for the day, {m}
/// for the month's number and {month} for `monthNames` (twelve, January first).
std::string AxisDate(engine::Clock::WallTime time, const std::string& pattern,
                     const std::vector<std::string>& monthNames);

}  // namespace Zentri::Kordo::UI

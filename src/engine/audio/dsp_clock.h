// The audio clock as the main thread reads it. The device reports its sample count once a
// block, so read raw it would stand still and then jump. This clock runs on the system timer
// between reports and eases towards where the reports say it should be: it is smooth, never
// goes backwards, and never drifts from the sample count.
#pragma once

#include <cstdint>

namespace engine {

class DspClock {
 public:
  /// `blockSeconds` is the device's block length; the clock runs at most two blocks past the
  /// last report.
  explicit DspClock(double blockSeconds) : blockSeconds_(blockSeconds) {}

  /// The clock at timer time `now`, given the latest report: the mixer had rendered up to
  /// `reportedSeconds` of samples when the timer read `reportedAt`. Calls come with `now`
  /// never decreasing.
  double Read(double now, double reportedSeconds, double reportedAt);

  /// How far behind or ahead of the sample count the eased clock may be before it jumps
  /// (forwards only) instead of easing, as after a stall of the device.
  static constexpr double kSnapSeconds = 0.1;
  /// How quickly an error is worked off: about this many seconds to halve it.
  static constexpr double kEaseSeconds = 0.05;

 private:
  double blockSeconds_;
  bool primed_ = false;
  double value_ = 0;
  double lastNow_ = 0;
};

}  // namespace engine

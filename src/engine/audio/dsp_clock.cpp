#include "engine/audio/dsp_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

double DspClock::Read(double now, double reportedSeconds, double reportedAt) {
  // Where the samples say we are: the report, run on by the timer, but never further ahead of
  // it than a late block can explain (a device that stops reporting has stopped playing).
  const double furthest = reportedSeconds + 2 * blockSeconds_;
  const double target = std::min(furthest, reportedSeconds + std::max(0.0, now - reportedAt));
  if (!primed_) {
    primed_ = true;
    value_ = target;
    lastNow_ = now;
    return value_;
  }
  const double elapsed = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  const double predicted = value_ + elapsed;
  const double error = target - predicted;
  double next;
  if (std::abs(error) > kSnapSeconds) {
    next = target;
  } else {
    // Takes a share of the error that grows with the time passed, so the correction does not
    // depend on how often the clock is read.
    const double share = 1.0 - std::exp2(-elapsed / kEaseSeconds);
    next = predicted + error * share;
  }
  value_ = std::max(value_, std::min(next, furthest));
  return value_;
}

}  // namespace engine

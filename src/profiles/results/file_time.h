// Stored time stamps are file times: 100-nanosecond intervals since 1 January 1601, UTC. In
// memory a date is the wall clock's time point, which already names one instant, so converting
// is a change of epoch and unit only.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/clock.h"

namespace Zentri::Profiles {

/// From 1601-01-01 to 1970-01-01, in 100-nanosecond ticks.
inline constexpr std::int64_t kFileTimeUnixEpoch = 116444736000000000LL;

inline std::int64_t ToFileTime(engine::Clock::WallTime time) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kFileTimeUnixEpoch;
}

/// A stored time beyond what the wall clock can hold (its span is about 1678 to 2262) becomes the
/// nearest time it can hold, so that an old or damaged stamp still compares as very early or late.
inline engine::Clock::WallTime FromFileTime(std::int64_t fileTime) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  using Duration = engine::Clock::WallTime::duration;
  constexpr std::int64_t kLimit = std::chrono::duration_cast<Ticks>(Duration::max()).count() - 1;
  const std::int64_t sinceUnix =
      fileTime < std::numeric_limits<std::int64_t>::min() + kFileTimeUnixEpoch
          ? -kLimit
          : std::clamp(fileTime - kFileTimeUnixEpoch, -kLimit, kLimit);
  return engine::Clock::WallTime(std::chrono::duration_cast<Duration>(Ticks(sinceUnix)));
}

}  // namespace Zentri::Profiles

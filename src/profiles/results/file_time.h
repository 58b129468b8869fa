// Stored time stamps are file times: 100-nanosecond intervals since 1 January 1601, UTC. In
// memory a date is the wall clock's time point, which already names one instant, so converting
// is a change of epoch and unit only.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/clock.h"

namespace Zentri::Profiles {

/// Seconds from 1601-01-01 to 1970-01-01, in 100-nanosecond ticks.
inline constexpr std::int64_t kFileTimeUnixEpoch = 116444736000000000LL;

inline std::int64_t ToFileTime(engine::Clock::WallTime time) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kFileTimeUnixEpoch;
}

/// A file time outside the wall clock's range (a zero one is the year 1601, and a file may hold
/// anything) becomes the nearest end of that range.
inline engine::Clock::WallTime FromFileTime(std::int64_t fileTime) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  using Wall = engine::Clock::WallTime;
  const auto lowest = std::chrono::ceil<Ticks>(Wall::min().time_since_epoch()).count();
  const auto highest = std::chrono::floor<Ticks>(Wall::max().time_since_epoch()).count();
  std::int64_t ticks = 0;
  if (__builtin_sub_overflow(fileTime, kFileTimeUnixEpoch, &ticks)) {
    return fileTime < 0 ? Wall::min() : Wall::max();
  }
  if (ticks < lowest) return Wall::min();
  if (ticks > highest) return Wall::max();
  return Wall(std::chrono::duration_cast<Wall::duration>(Ticks(ticks)));
}

}  // namespace Zentri::Profiles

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

inline engine::Clock::WallTime FromFileTime(std::int64_t fileTime) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return engine::Clock::WallTime(std::chrono::duration_cast<engine::Clock::WallTime::duration>(
      Ticks(fileTime - kFileTimeUnixEpoch)));
}

}  // namespace Zentri::Profiles

// The date and time the game believes it is. It follows the world's clock when there is a world
// (so a virtual clock pins the date), the machine's clock otherwise, and can be pinned by hand.
#pragma once

#include <ctime>

#include "engine/core/clock.h"

namespace Tools {

class SystemTime {
 public:
  static engine::Clock::WallTime Now();
  /// From now on Now() answers `dateTimeNow`, until ResetDateTime.
  static void SetDateTime(engine::Clock::WallTime dateTimeNow);
  static void ResetDateTime();

  /// `time` broken down in the local time zone.
  static std::tm Local(engine::Clock::WallTime time);
};

}  // namespace Tools

// One row of a platform leaderboard as the game keeps it after a read: who, their score and
// rank, when, and where their picture is found.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "platform/user/online_service.h"

namespace Zentri::Leaderboards {

struct LeaderboardEntry {
  std::string name;
  std::int32_t score = 0;
  std::int32_t rank = 0;
  engine::Clock::WallTime dateTime{};
  std::string profileImageUrl;
  /// Filled by the last read of its board.
  bool isCurrent = false;
  std::uint64_t userId = 0;

  /// Fills the entry from the platform's reply; it becomes current.
  void Set(const platform::LeaderboardEntry& entry);
};

}  // namespace Zentri::Leaderboards

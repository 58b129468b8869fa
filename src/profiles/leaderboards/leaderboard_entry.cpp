#include "profiles/leaderboards/leaderboard_entry.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Zentri::Leaderboards {

void LeaderboardEntry::Set(const platform::LeaderboardEntry& entry) {
  name = entry.userName;
  // The game's scores fit an int; a board's foreign entry that does not is held at the limit.
  score = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(entry.score, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
  rank = entry.rank;
  dateTime = engine::Clock::WallTime(std::chrono::seconds(entry.timestamp));
  userId = entry.userId;
  profileImageUrl = entry.pictureUrl;
  isCurrent = true;
}

}  // namespace Zentri::Leaderboards

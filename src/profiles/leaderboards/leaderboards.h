// The leaderboards of one kind (the global boards, or the player's own boards) as one scene
// component: it indexes the boards placed below it by id once it starts, and sends scores to
// them by id.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zentri::Leaderboards {

class LeaderboardWrapper;
class SteamLeaderboardWrapper;

class Leaderboards : public engine::Component {
 public:
  /// A board without an id of its own, which the per-workout views point at a workout's board.
  engine::Ref<SteamLeaderboardWrapper> blankLeaderBoard;

  /// The boards by id, in the order they stand in the scene; empty before the component starts.
  const std::vector<std::pair<std::string, engine::Ref<LeaderboardWrapper>>>& Boards() const {
    return _leaderboards;
  }
  /// The board of that id, or none (also before the component has started).
  LeaderboardWrapper* GetByName(const std::string& name) const;
  LeaderboardWrapper* GetBySonyID(std::int32_t sonyID) const;

  /// Writes the score to the board of that id; an id that no board carries is logged.
  void UploadScore(const std::string& leaderboardID, std::int32_t score);
  /// Writes the score straight to the platform board of that name.
  void UploadScoreOculus(const std::string& leaderboardID, std::int32_t score);
  /// The desktop platforms keep no boards of their own here.
  void UploadScoreSteam(const std::string& leaderboardID, std::int32_t score);
  void UploadScoreSony(std::int32_t sonyLBID, std::int32_t score);

  void Start() override;

 private:
  std::vector<std::pair<std::string, engine::Ref<LeaderboardWrapper>>> _leaderboards;
};

}  // namespace Zentri::Leaderboards

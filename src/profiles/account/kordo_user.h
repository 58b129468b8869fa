// The signed-in platform user as the game keeps them: id, name and picture, filled by the platform
// manager once the platform has answered, and their two sets of leaderboards. The account is
// named after the id, and the scores of the user's own finished workouts go to the platform's
// leaderboards through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "platform/user/online_service.h"
#include "profiles/history/save_file_stats.h"
#include "profiles/leaderboards/leaderboards.h"

namespace Zentri::Profiles {

class KordoUser : public engine::Component {
 public:
  std::uint64_t userId = 0;
  std::string userName;
  /// Where the user's picture is found; empty when there is none.
  std::string iconId;
  platform::UserPicture userIcon;
  /// The statistics history of this device.
  engine::Ref<SaveFileStats> stats;
  /// The boards every player shares, and the player's own (with the blank board).
  engine::Ref<Leaderboards::Leaderboards> _globalLeaderboards;
  engine::Ref<Leaderboards::Leaderboards> _individualLeaderboards;

  /// The statistics history, or null when the scene has none.
  SaveFileStats* StatsData() const { return stats.Get(); }

  /// Null until the component has woken.
  static inline engine::Static<KordoUser*> instance;

  void SetUser(std::uint64_t id, std::string name, std::string pictureAddress);

  /// Sends the score to the player's own board of that id and, when that board feeds a global
  /// one, to the global board too. An id that no board carries is logged.
  void UpdateLeaderboard(const std::string& localLeaderboardId, std::int64_t score);
  /// Sends the score straight to the platform board of that name (a workout's board).
  void UpdateOculusLeaderboard(const std::string& localLeaderboardId, std::int64_t score);
  void UpdateSteamLeaderboard(const std::string& localLeaderboardId, std::int64_t score);
  /// The console's boards are numbered; a negative number means board 0.
  void UpdateSonyLeaderboard(std::int32_t sonyLBID, std::int64_t score);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri::Profiles

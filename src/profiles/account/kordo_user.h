// The signed-in platform user as the game keeps them: id, name and picture, filled by the platform
// manager once the platform has answered. The account is named after the id, and the scores of
// the user's own finished workouts go to the platform's leaderboards through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "platform/user/online_service.h"
#include "profiles/history/save_file_stats.h"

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

  /// The statistics history, or null when the scene has none.
  SaveFileStats* StatsData() const { return stats.Get(); }

  /// Null until the component has woken.
  static inline engine::Static<KordoUser*> instance;
  /// Writes a score to a platform leaderboard; the app connects it to the online service.
  static inline engine::Static<std::function<void(const std::string&, std::int64_t)>>
      leaderboardWriter;

  void SetUser(std::uint64_t id, std::string name, std::string pictureAddress);

  /// Sends the score to the workout's leaderboard.
  void UpdateOculusLeaderboard(const std::string& leaderboardId, std::int64_t score);
  /// Sends the score to a survival leaderboard.
  void UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri::Profiles

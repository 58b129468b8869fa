#include "profiles/account/kordo_user.h"

#include "platform/log/log.h"

namespace Zentri::Profiles {

void KordoUser::Awake() {
  instance = this;
}

void KordoUser::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void KordoUser::SetUser(std::uint64_t id, std::string name, std::string pictureAddress) {
  userId = id;
  userName = std::move(name);
  iconId = std::move(pictureAddress);
}

void KordoUser::UpdateOculusLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  if (leaderboardId.empty()) return;
  if (!*leaderboardWriter) {
    platform::Log::Warning("No leaderboard service: score {} for {} not sent", score,
                           leaderboardId);
    return;
  }
  (*leaderboardWriter)(leaderboardId, score);
}

void KordoUser::UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  UpdateOculusLeaderboard(leaderboardId, score);
}

}  // namespace Zentri::Profiles

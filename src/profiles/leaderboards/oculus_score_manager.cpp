/*
 * Talks to the online service by board name, without needing a board in the scene. Writes only log
 * their outcome, while reads are handed to the player's blank board, which fills itself and tells
 * its views. Init must run before others can reach the manager through instance.
 */
#include "profiles/leaderboards/oculus_score_manager.h"

#include "platform/log/log.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "profiles/leaderboards/online_link.h"

namespace Vorta {

void OculusScoreManager::Init() {
  instance = this;
}

void OculusScoreManager::OnDestroy() {
  // Cleared only when it still points here, so destroying an old manager does not unregister a
  // newer one.
  if (*instance == this) instance = nullptr;
}

bool OculusScoreManager::UploadScore(const std::string& leaderboardId, std::int32_t score) {
  auto* service = Zentri::Profiles::OnlineLink::Service();
  if (!service) {
    platform::Log::Warning("No online service: the score for {} was not sent", leaderboardId);
    return false;
  }
  service->WriteLeaderboardEntry(leaderboardId, score, [](const auto& msg) {
    // Told only of what the platform kept, so a failure never reads as an update.
    if (!msg.Ok()) {
      platform::Log::Error("Oculus leaderboard update error :{}", msg.error);
    } else {
      platform::Log::Info("Oculus leaderboard updated ");
    }
  });
  return false;
}

void OculusScoreManager::GetHighScores(const std::string& leaderboardId) {
  auto* service = Zentri::Profiles::OnlineLink::Service();
  if (!service) return;
  service->GetLeaderboardEntries(
      leaderboardId, TOP_N_COUNT, platform::LeaderboardStart::CenteredOnViewer,
      [](const auto& msg) {
        // The user and the blank board are looked up when the reply arrives, not when it is asked
        // for, as either may have changed or gone meanwhile. If a link is missing, the reply is
        // dropped.
        auto* user = *Zentri::Profiles::KordoUser::instance;
        auto* boards = user ? user->_individualLeaderboards.Get() : nullptr;
        if (auto* blank = boards ? boards->blankLeaderBoard.Get() : nullptr) {
          blank->PopulateEntries(msg);
        }
      });
}

}  // namespace Vorta

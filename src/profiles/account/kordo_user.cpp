/*
 * Passes scores on to the leaderboard collections and publishes this component through the static
 * pointer while it lives. Each upload first narrows the 64-bit score to 32 bits and needs the
 * matching collection to be present. Only UpdateLeaderboard looks a board up afterwards, to find
 * the global board linked to it.
 */
#include "profiles/account/kordo_user.h"

#include <algorithm>
#include <limits>

#include "platform/log/log.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"

namespace Zentri::Profiles {

void KordoUser::Awake() {
  instance = this;
}

void KordoUser::OnDestroy() {
  // Another component may have taken the pointer over, so it is cleared only while it still points
  // here.
  if (*instance == this) instance = nullptr;
}

void KordoUser::SetUser(std::uint64_t id, std::string name, std::string pictureAddress) {
  userId = id;
  userName = std::move(name);
  iconId = std::move(pictureAddress);
}

namespace {

// Clamps instead of letting the cast wrap: 3,000,000,000 becomes 2,147,483,647.
std::int32_t Whole(std::int64_t score) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void KordoUser::UpdateLeaderboard(const std::string& localLeaderboardId, std::int64_t score) {
  if (localLeaderboardId.empty()) return;
  auto* own = _individualLeaderboards.Get();
  if (!own) {
    platform::Log::Error("Leaderboard not found {}", localLeaderboardId);
    return;
  }
  own->UploadScore(localLeaderboardId, Whole(score));
  auto* board = own->GetByName(localLeaderboardId);
  if (!board) {
    platform::Log::Error("Leaderboard not found {}", localLeaderboardId);
    return;
  }
  // An empty global id marks a board that feeds no other; a missing global collection skips this
  // step silently.
  if (auto* global = _globalLeaderboards.Get(); global && !board->_globalLeaderboardID.empty()) {
    global->UploadScore(board->_globalLeaderboardID, Whole(score));
  }
}

void KordoUser::UpdateOculusLeaderboard(const std::string& localLeaderboardId, std::int64_t score) {
  if (auto* own = _individualLeaderboards.Get()) {
    own->UploadScoreOculus(localLeaderboardId, Whole(score));
  } else {
    platform::Log::Warning("No leaderboards: score {} for {} not sent", score, localLeaderboardId);
  }
}

void KordoUser::UpdateSteamLeaderboard(const std::string& localLeaderboardId, std::int64_t score) {
  if (auto* own = _individualLeaderboards.Get()) {
    own->UploadScoreSteam(localLeaderboardId, Whole(score));
  }
}

void KordoUser::UpdateSonyLeaderboard(std::int32_t sonyLBID, std::int64_t score) {
  if (auto* own = _individualLeaderboards.Get()) {
    own->UploadScoreSony(std::max(sonyLBID, 0), Whole(score));
  }
}

}  // namespace Zentri::Profiles

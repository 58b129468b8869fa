/*
 * Indexes the boards below this component by id and passes scores on to them. Start builds the
 * index, so lookups before it find nothing. UploadScore goes through an indexed board, while
 * UploadScoreOculus skips the index and hands the board name to the score manager.
 */
#include "profiles/leaderboards/leaderboards.h"

#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/oculus_score_manager.h"

namespace Zentri::Leaderboards {

void Leaderboards::Start() {
  _leaderboards.clear();
  for (auto* board : gameObject.GetComponentsInChildren<LeaderboardWrapper>(true)) {
    // A board that is inactive or disabled now stays out of the index, even if it is enabled
    // later.
    if (!board->IsActiveAndEnabled()) continue;
    // The id is copied, so a board pointed elsewhere afterwards is still found under its old id.
    _leaderboards.emplace_back(board->_leaderboardId, engine::Ref<LeaderboardWrapper>(*board));
  }
}

LeaderboardWrapper* Leaderboards::GetByName(const std::string& name) const {
  for (const auto& [id, board] : _leaderboards) {
    // The first board wins when two share an id.
    if (id == name) return board.Get();
  }
  return nullptr;
}

LeaderboardWrapper* Leaderboards::GetBySonyID(std::int32_t sonyID) const {
  for (const auto& [id, board] : _leaderboards) {
    // Asking for -1 finds the first live board that left this field at its default.
    if (board && board->sonyLeaderBoardID == sonyID) return board.Get();
  }
  return nullptr;
}

void Leaderboards::UploadScore(const std::string& leaderboardID, std::int32_t score) {
  // An empty id means there is no board to write to and is not logged as an error.
  if (leaderboardID.empty()) return;
  if (auto* board = GetByName(leaderboardID)) {
    board->UploadScore(score, nullptr);
    return;
  }
  platform::Log::Error("Failed to find leaderboard:{}", leaderboardID);
}

void Leaderboards::UploadScoreOculus(const std::string& leaderboardID, std::int32_t score) {
  if (auto* scores = *Vorta::OculusScoreManager::instance) {
    scores->UploadScore(leaderboardID, score);
  } else {
    platform::Log::Warning("No score manager: score {} for {} not sent", score, leaderboardID);
  }
}

void Leaderboards::UploadScoreSteam(const std::string&, std::int32_t) {}

void Leaderboards::UploadScoreSony(std::int32_t sonyLBID, std::int32_t score) {
  platform::Log::Info("Uploading Score for ID {} score is {}", sonyLBID, score);
}

}  // namespace Zentri::Leaderboards

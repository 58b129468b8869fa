// A platform leaderboard as a scene component: it writes the player's score, reads the entries
// around the player, and fetches the players' pictures into a cache shared by every board. The
// views bind to a board and rebuild their rows when it says new entries have arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/render/texture.h"
#include "platform/user/online_service.h"
#include "profiles/leaderboards/leaderboard_entry.h"

namespace Zentri::Leaderboards {

class LeaderboardWrapper : public engine::Component {
 public:
  /// New entries have arrived; the view that shows them clears it.
  bool isUpdated = false;
  /// The key in its Leaderboards, and the board's name on the platform.
  std::string _leaderboardId;
  /// The global board this one feeds; empty when none.
  std::string _globalLeaderboardID;
  std::int32_t sonyLeaderBoardID = -1;
  /// The board's label, before it is localised.
  std::string _displayName;
  /// The entries last read, in the platform's order.
  std::vector<LeaderboardEntry> _leaderboardEntries;
  std::function<void()> onReady;
  std::function<void()> onFinished;

  /// The one listener told when entries were read; a later call replaces it.
  virtual void AddOnChangeListener(std::function<void()> onReadyAction) = 0;
  virtual bool UploadScore(std::int32_t score, std::function<void()> onFinishedAction) = 0;
  virtual bool DownloadScores(std::function<void()> onFinishedAction) = 0;
  /// The cached picture of the entry's player, or none.
  virtual engine::Ref<engine::Texture> GetProfileImage(const LeaderboardEntry& entry) = 0;
};

class OculusLeaderboardWrapper : public LeaderboardWrapper {
 public:
  static constexpr int TOP_N_COUNT = 20;

  /// Pictures by address, shared by every board for the whole run.
  static inline engine::Static<std::map<std::string, engine::Ref<engine::Texture>>> imageCache;

  /// The last read held the player's own entry.
  bool foundThisUser = false;
  /// The board's name on the platform: the global id, or the board's own when it has none.
  std::string leaderboardId;
  /// Reads started since the last reset.
  std::int32_t queryCount = 0;
  /// A read is in flight.
  bool isBusy = false;

  void AddOnChangeListener(std::function<void()> onReadyAction) override;
  /// Writes the score; the platform keeps the player's best. A read follows, so the board shows
  /// it. The finished action is not kept: the one the last read set is called.
  bool UploadScore(std::int32_t score, std::function<void()> onFinishedAction) override;
  bool DownloadScores(std::function<void()> onFinishedAction) override;
  /// Points the board at another platform board; a read in flight is taken again for it.
  void PointAt(const std::string& boardId, const std::string& displayName);
  engine::Ref<engine::Texture> GetProfileImage(const LeaderboardEntry& entry) override;
  /// Applies a read that someone else asked for.
  void PopulateEntries(const platform::OnlineResult<std::vector<platform::LeaderboardEntry>>& msg);

  void Start() override;

 private:
  void UploadComplete(const platform::OnlineResult<bool>& msg);
  void StartRead();
  engine::Routine FetchPictures();
};

/// The same board on the desktop platforms.
class SteamLeaderboardWrapper : public OculusLeaderboardWrapper {};

}  // namespace Zentri::Leaderboards

// The headset platform's online service as the game sees it: an asynchronous start, the
// signed-in user with a picture, leaderboards that keep each user's best score, and achievement
// unlocks. Every request answers through its callback on a later Pump(), which the game calls
// once per frame on the main thread, so callbacks never run inside the request itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What a request gives back: the value, or a readable error (and a default value).
template <class T>
struct OnlineResult {
  std::string error;
  T value{};
  bool Ok() const { return error.empty(); }
};

struct Done {};

/// RGBA pixels, 8 bits a channel, rows top first.
struct UserPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct OnlineUser {
  std::uint64_t id = 0;
  std::string name;
  /// Where GetPicture finds the user's picture; empty when there is none.
  std::string pictureUrl;
};

struct LeaderboardEntry {
  int rank = 0;  // 1 for the best
  std::uint64_t userId = 0;
  std::string userName;
  std::int64_t score = 0;
  /// Where GetPicture finds the player's picture; empty when there is none.
  std::string pictureUrl;
  /// When the score was kept, in seconds since 1970 (UTC); 0 when unknown.
  std::int64_t timestamp = 0;
};

/// Where a read of a leaderboard starts: at the best entry, or so that the signed-in user's own
/// entry sits in the middle (at the top when they have none).
enum class LeaderboardStart { Top, CenteredOnViewer };

class OnlineService {
 public:
  template <class T>
  using Callback = std::function<void(const OnlineResult<T>&)>;

  virtual ~OnlineService() = default;

  /// Starts the service for the application `appId`; the other requests fail until it has.
  virtual void Initialize(const std::string& appId, Callback<Done> done) = 0;
  virtual void GetLoggedInUser(Callback<OnlineUser> done) = 0;
  virtual void GetPicture(const std::string& url, Callback<UserPicture> done) = 0;

  /// Keeps `score` for the signed-in user when it beats their best; the value says whether it
  /// did.
  virtual void WriteLeaderboardEntry(const std::string& leaderboard, std::int64_t score,
                                     Callback<bool> done) = 0;
  /// At most `count` entries from `start`, highest score first, each with its rank on the
  /// whole board.
  virtual void GetLeaderboardEntries(const std::string& leaderboard, int count,
                                     LeaderboardStart start,
                                     Callback<std::vector<LeaderboardEntry>> done) = 0;

  /// Unlocks for the signed-in user; the value says whether it was locked before.
  /// The signed-in user's friends on the service, by name.
  virtual void GetFriends(Callback<std::vector<OnlineUser>> done) = 0;

  virtual void UnlockAchievement(const std::string& name, Callback<bool> done) = 0;
  virtual void GetUnlockedAchievements(Callback<std::vector<std::string>> done) = 0;

  /// Completes the requests made before this call and runs their callbacks, oldest first.
  /// Requests made inside a callback complete on the next Pump.
  virtual void Pump() = 0;
};

}  // namespace platform

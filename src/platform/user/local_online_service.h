// The online service kept on this machine, for builds without a headset platform: the signed-in
// user is the machine's user (login name, an id derived from it, a generated picture), and
// leaderboards, achievements and friends live as JSON files in a folder given at start. Files
// are replaced atomically, and one that cannot be read is reported and left untouched. Files are
// written on a thread of the service's own, so that a score kept never waits on the disk in a
// frame: a write answers on the first pump after its file is on the disk, and reads made after
// it see it at once.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/user/online_service.h"

namespace platform {

class LocalOnlineService final : public OnlineService {
 public:
  struct Config {
    std::filesystem::path folder;  // created on Initialize when missing
    /// Stands in for the machine's login name when set (tests, several players on one machine).
    std::optional<std::string> userName;
  };

  explicit LocalOnlineService(Config config);
  /// Waits for the files still being written.
  ~LocalOnlineService() override;
  LocalOnlineService(LocalOnlineService&&) noexcept;

  void Initialize(const std::string& appId, Callback<Done> done) override;
  void GetLoggedInUser(Callback<OnlineUser> done) override;
  void GetPicture(const std::string& url, Callback<UserPicture> done) override;
  void WriteLeaderboardEntry(const std::string& leaderboard, std::int64_t score,
                             Callback<bool> done) override;
  void GetLeaderboardEntries(const std::string& leaderboard, int count, LeaderboardStart start,
                             Callback<std::vector<LeaderboardEntry>> done) override;
  /// The names listed under the user's id in "friends.json", each a user of this service.
  void GetFriends(Callback<std::vector<OnlineUser>> done) override;
  void UnlockAchievement(const std::string& name, Callback<bool> done) override;
  void GetUnlockedAchievements(Callback<std::vector<std::string>> done) override;
  void Pump() override;
  /// Waits until every file asked for so far is on the disk, so that the next pump answers
  /// its writes.
  void WaitForWrites() const;

  /// The id a login name always gets; never 0.
  static std::uint64_t UserIdFor(const std::string& loginName);
  /// The URL under which GetPicture finds a user's generated picture.
  static std::string PictureUrlFor(std::uint64_t userId);
  /// Friends read at most; a longer list is cut.
  static constexpr std::size_t kMaxFriends = 100;

 private:
  // Each request becomes a job that works out its answer and calls back when pumped.
  void Enqueue(std::function<void()> job) { jobs_.push_back(std::move(job)); }
  template <class T>
  void Answer(Callback<T> done, const std::function<T()>& work);
  const OnlineUser& SignedIn() const;  // throws when not started
  // Hands a file's new text to the writer; `written` is called from Pump with the error, empty
  // once the file is on the disk.
  void Store(const std::filesystem::path& path, std::string text,
             std::function<void(const std::string& error)> written);

  Config config_;
  bool started_ = false;
  OnlineUser user_;
  std::deque<std::function<void()>> jobs_;
  struct Files;  // the writer's thread and what it has still to write
  std::unique_ptr<Files> files_;
};

}  // namespace platform

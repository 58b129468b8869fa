#include "platform/user/local_online_service.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "platform/user/user_picture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

constexpr std::string_view kPicturePrefix = "local-user-picture:";
constexpr const char* kLeaderboardsFile = "leaderboards.json";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kFriendsFile = "friends.json";
constexpr std::size_t kMaxFriendName = 64;

std::string LoginName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name) {
    return entry->pw_name;
  }
  if (const char* user = std::getenv("USER"); user && *user) return user;
  throw std::runtime_error("the machine's user has no login name");
}

// The file's object, an empty one when the file does not exist yet. A file that is not a JSON
// object is an error, and stays as it is.
json ReadObject(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return json::object();
  std::stringstream text;
  text << in.rdbuf();
  json value = json::parse(text.str(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    throw std::runtime_error(
        fmt::format("{} is not a JSON object; it is left as it is", path.filename().string()));
  }
  return value;
}

void WriteObject(const fs::path& path, const json& value) {
  if (auto written = WriteFileAtomic(path, value.dump(2) + "\n"); !written) {
    throw std::runtime_error(written.ErrorMessage());
  }
}

}  // namespace

LocalOnlineService::LocalOnlineService(Config config) : config_(std::move(config)) {}

std::uint64_t LocalOnlineService::UserIdFor(const std::string& loginName) {
  // FNV-1a: the same name gives the same id on every machine and in every run.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : loginName) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash == 0 ? 1 : hash;
}

std::string LocalOnlineService::PictureUrlFor(std::uint64_t userId) {
  return std::string(kPicturePrefix) + std::to_string(userId);
}

template <class T>
void LocalOnlineService::Answer(Callback<T> done, const std::function<T()>& work) {
  Enqueue([done = std::move(done), work] {
    OnlineResult<T> result;
    try {
      result.value = work();
    } catch (const std::exception& error) {
      result.error = error.what();
    }
    if (done) done(result);
  });
}

const OnlineUser& LocalOnlineService::SignedIn() const {
  if (!started_) throw std::logic_error("the online service has not been started");
  return user_;
}

void LocalOnlineService::Initialize(const std::string& appId, Callback<Done> done) {
  Answer<Done>(std::move(done), [this, appId] {
    if (appId.empty()) throw std::invalid_argument("no application id was given");
    if (!std::all_of(appId.begin(), appId.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      throw std::invalid_argument(fmt::format("application id \"{}\" is not a number", appId));
    }
    std::error_code error;
    fs::create_directories(config_.folder, error);
    if (error || !fs::is_directory(config_.folder)) {
      throw std::runtime_error(fmt::format("cannot keep online data in {}: {}",
                                           config_.folder.string(), error.message()));
    }
    user_.name = config_.userName ? *config_.userName : LoginName();
    user_.id = UserIdFor(user_.name);
    user_.pictureUrl = PictureUrlFor(user_.id);
    started_ = true;
    return Done{};
  });
}

void LocalOnlineService::GetLoggedInUser(Callback<OnlineUser> done) {
  Answer<OnlineUser>(std::move(done), [this] { return SignedIn(); });
}

void LocalOnlineService::GetPicture(const std::string& url, Callback<UserPicture> done) {
  Answer<UserPicture>(std::move(done), [url] {
    std::uint64_t id = 0;
    const bool ours = url.starts_with(kPicturePrefix);
    const std::string digits = ours ? url.substr(kPicturePrefix.size()) : std::string();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (!ours || digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
      throw std::invalid_argument(fmt::format("no picture at \"{}\"", url));
    }
    return MakeUserPicture(id);
  });
}

void LocalOnlineService::WriteLeaderboardEntry(const std::string& leaderboard, std::int64_t score,
                                               Callback<bool> done) {
  Answer<bool>(std::move(done), [this, leaderboard, score] {
    const OnlineUser& user = SignedIn();
    if (leaderboard.empty()) throw std::invalid_argument("a leaderboard needs a name");
    const fs::path path = config_.folder / kLeaderboardsFile;
    json boards = ReadObject(path);
    json& entry = boards[leaderboard][std::to_string(user.id)];
    if (entry.is_object() && entry.value("score", std::int64_t{0}) >= score) return false;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    entry = {{"name", user.name}, {"score", score}, {"time", now}};
    WriteObject(path, boards);
    return true;
  });
}

void LocalOnlineService::GetLeaderboardEntries(const std::string& leaderboard, int count,
                                               LeaderboardStart start,
                                               Callback<std::vector<LeaderboardEntry>> done) {
  Answer<std::vector<LeaderboardEntry>>(std::move(done), [this, leaderboard, count, start] {
    const std::uint64_t viewer = SignedIn().id;
    const json boards = ReadObject(config_.folder / kLeaderboardsFile);
    std::vector<LeaderboardEntry> entries;
    if (auto board = boards.find(leaderboard); board != boards.end() && board->is_object()) {
      for (const auto& [id, entry] : board->items()) {
        if (!entry.is_object()) continue;
        const std::uint64_t userId = std::strtoull(id.c_str(), nullptr, 10);
        entries.push_back({0, userId, entry.value("name", std::string()),
                           entry.value("score", std::int64_t{0}), PictureUrlFor(userId),
                           entry.value("time", std::int64_t{0})});
      }
    }
    // Ties keep a stable order by id, so ranks do not shuffle between reads.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
      return a.score != b.score ? a.score > b.score : a.userId < b.userId;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<int>(i) + 1;
    if (count < 0 || entries.size() <= static_cast<std::size_t>(count)) return entries;
    std::size_t first = 0;
    if (start == LeaderboardStart::CenteredOnViewer) {
      const auto mine = std::find_if(entries.begin(), entries.end(),
                                     [viewer](const auto& e) { return e.userId == viewer; });
      if (mine != entries.end()) {
        const auto at = static_cast<std::size_t>(mine - entries.begin());
        first = std::min(at - std::min(at, static_cast<std::size_t>(count) / 2),
                         entries.size() - static_cast<std::size_t>(count));
      }
    }
    return std::vector<LeaderboardEntry>(
        entries.begin() + static_cast<std::ptrdiff_t>(first),
        entries.begin() + static_cast<std::ptrdiff_t>(first) + count);
  });
}

void LocalOnlineService::GetFriends(Callback<std::vector<OnlineUser>> done) {
  Answer<std::vector<OnlineUser>>(std::move(done), [this] {
    const OnlineUser& user = SignedIn();
    const json all = ReadObject(config_.folder / kFriendsFile);
    std::vector<OnlineUser> friends;
    const auto mine = all.find(std::to_string(user.id));
    if (mine == all.end() || !mine->is_array()) return friends;
    for (const auto& name : *mine) {
      if (friends.size() == kMaxFriends) break;
      if (!name.is_string()) continue;
      const auto text = name.get<std::string>();
      if (text.empty() || text.size() > kMaxFriendName || text == user.name) continue;
      const auto id = UserIdFor(text);
      friends.push_back({id, text, PictureUrlFor(id)});
    }
    return friends;
  });
}

void LocalOnlineService::UnlockAchievement(const std::string& name, Callback<bool> done) {
  Answer<bool>(std::move(done), [this, name] {
    const OnlineUser& user = SignedIn();
    if (name.empty()) throw std::invalid_argument("an achievement needs a name");
    const fs::path path = config_.folder / kAchievementsFile;
    json all = ReadObject(path);
    json& unlocked = all[std::to_string(user.id)];
    if (!unlocked.is_array()) unlocked = json::array();
    if (std::find(unlocked.begin(), unlocked.end(), name) != unlocked.end()) return false;
    unlocked.push_back(name);
    WriteObject(path, all);
    return true;
  });
}

void LocalOnlineService::GetUnlockedAchievements(Callback<std::vector<std::string>> done) {
  Answer<std::vector<std::string>>(std::move(done), [this] {
    const OnlineUser& user = SignedIn();
    const json all = ReadObject(config_.folder / kAchievementsFile);
    std::vector<std::string> names;
    if (auto mine = all.find(std::to_string(user.id)); mine != all.end() && mine->is_array()) {
      for (const auto& name : *mine) {
        if (name.is_string()) names.push_back(name.get<std::string>());
      }
    }
    return names;
  });
}

void LocalOnlineService::Pump() {
  // Most frames have nothing to answer; a new queue would allocate even empty.
  if (jobs_.empty()) return;
  // Only what was asked before this call; a callback's own requests wait for the next one.
  std::deque<std::function<void()>> due;
  due.swap(jobs_);
  for (auto& job : due) {
    try {
      job();
    } catch (...) {
      Log::Exception(std::current_exception(), "an online service callback");
    }
  }
}

}  // namespace platform

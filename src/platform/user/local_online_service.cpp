#include "platform/user/local_online_service.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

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

// The object in a file's text, an empty one for a file that does not exist yet. A file that is
// not a JSON object is an error, and stays as it is.
json ParseObject(const fs::path& path, const std::string& text) {
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    throw std::runtime_error(
        fmt::format("{} is not a JSON object; it is left as it is", path.filename().string()));
  }
  return value;
}

}  // namespace

struct LocalOnlineService::Files {
  struct Write {
    fs::path path;
    std::string text;
    std::function<void(const std::string&)> written;
    std::string error;
  };

  Files() : thread([this] { Run(); }) {}
  ~Files() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  json Read(const fs::path& path) {
    {
      std::lock_guard lock(mutex);
      if (auto newest = unwritten.find(path); newest != unwritten.end()) {
        return ParseObject(path, newest->second);
      }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return json::object();
    std::stringstream text;
    text << in.rdbuf();
    return ParseObject(path, text.str());
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (waiting.empty()) return;  // stopping, with everything written
      Write write = std::move(waiting.front());
      waiting.pop_front();
      writing = true;
      lock.unlock();
      if (auto status = WriteFileAtomic(write.path, write.text); !status) {
        write.error = status.ErrorMessage();
      }
      lock.lock();
      writing = false;
      // Reads go back to the disk unless a newer text of the file waits; after a failed write
      // they see what the disk kept.
      if (std::none_of(waiting.begin(), waiting.end(),
                       [&](const Write& next) { return next.path == write.path; })) {
        unwritten.erase(write.path);
      }
      done.push_back(std::move(write));
      idle.notify_all();
    }
  }

  std::mutex mutex;  // guards what follows
  std::condition_variable wake;
  std::condition_variable idle;  // a write finished
  bool writing = false;          // the thread holds a write taken from `waiting`
  std::deque<Write> waiting;
  std::deque<Write> done;
  std::map<fs::path, std::string> unwritten;  // the newest text of a file not yet on the disk
  bool stopping = false;
  std::thread thread;  // last, so that it starts with the members above made
};

LocalOnlineService::LocalOnlineService(Config config)
    : config_(std::move(config)), files_(std::make_unique<Files>()) {}

LocalOnlineService::~LocalOnlineService() = default;
LocalOnlineService::LocalOnlineService(LocalOnlineService&&) noexcept = default;

void LocalOnlineService::Store(const fs::path& path, std::string text,
                               std::function<void(const std::string& error)> written) {
  {
    std::lock_guard lock(files_->mutex);
    files_->unwritten[path] = text;
    files_->waiting.push_back({path, std::move(text), std::move(written), {}});
  }
  files_->wake.notify_one();
}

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
  Enqueue([this, done = std::move(done), leaderboard, score] {
    const fs::path path = config_.folder / kLeaderboardsFile;
    OnlineResult<bool> kept;
    try {
      const OnlineUser& user = SignedIn();
      if (leaderboard.empty()) throw std::invalid_argument("a leaderboard needs a name");
      json boards = files_->Read(path);
      json& entry = boards[leaderboard][std::to_string(user.id)];
      if (!entry.is_object() || entry.value("score", std::int64_t{0}) < score) {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        entry = {{"name", user.name}, {"score", score}, {"time", now}};
        Store(path, boards.dump(2) + "\n", [done](const std::string& error) {
          if (done) done(error.empty() ? OnlineResult<bool>{{}, true} : OnlineResult<bool>{error});
        });
        return;
      }
    } catch (const std::exception& error) {
      kept.error = error.what();
    }
    if (done) done(kept);
  });
}

void LocalOnlineService::GetLeaderboardEntries(const std::string& leaderboard, int count,
                                               LeaderboardStart start,
                                               Callback<std::vector<LeaderboardEntry>> done) {
  Answer<std::vector<LeaderboardEntry>>(std::move(done), [this, leaderboard, count, start] {
    const std::uint64_t viewer = SignedIn().id;
    const json boards = files_->Read(config_.folder / kLeaderboardsFile);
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
    const json all = files_->Read(config_.folder / kFriendsFile);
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
  Enqueue([this, done = std::move(done), name] {
    const fs::path path = config_.folder / kAchievementsFile;
    OnlineResult<bool> kept;
    try {
      const OnlineUser& user = SignedIn();
      if (name.empty()) throw std::invalid_argument("an achievement needs a name");
      json all = files_->Read(path);
      json& unlocked = all[std::to_string(user.id)];
      if (!unlocked.is_array()) unlocked = json::array();
      if (std::find(unlocked.begin(), unlocked.end(), name) == unlocked.end()) {
        unlocked.push_back(name);
        Store(path, all.dump(2) + "\n", [done](const std::string& error) {
          if (done) done(error.empty() ? OnlineResult<bool>{{}, true} : OnlineResult<bool>{error});
        });
        return;
      }
    } catch (const std::exception& error) {
      kept.error = error.what();
    }
    if (done) done(kept);
  });
}

void LocalOnlineService::GetUnlockedAchievements(Callback<std::vector<std::string>> done) {
  Answer<std::vector<std::string>>(std::move(done), [this] {
    const OnlineUser& user = SignedIn();
    const json all = files_->Read(config_.folder / kAchievementsFile);
    std::vector<std::string> names;
    if (auto mine = all.find(std::to_string(user.id)); mine != all.end() && mine->is_array()) {
      for (const auto& name : *mine) {
        if (name.is_string()) names.push_back(name.get<std::string>());
      }
    }
    return names;
  });
}

void LocalOnlineService::WaitForWrites() const {
  std::unique_lock lock(files_->mutex);
  files_->idle.wait(lock, [this] { return files_->waiting.empty() && !files_->writing; });
}

void LocalOnlineService::Pump() {
  // Writes that reached the disk answer first, in the order they were asked.
  std::unique_lock lock(files_->mutex);
  if (!files_->done.empty()) {
    std::deque<Files::Write> written;
    written.swap(files_->done);
    lock.unlock();
    for (auto& write : written) {
      try {
        if (write.written) write.written(write.error);
      } catch (...) {
        Log::Exception(std::current_exception(), "an online service callback");
      }
    }
  } else {
    lock.unlock();
  }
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

/*
 * Follows the platform manager from start to signed-in user and picture, and through the failures
 * that end in a quit. A service is put on the world's `OnlineHost` before the manager is created,
 * and its answers arrive as the world steps. Status, quit hook and user record are static members
 * shared by all tests in the process, so the fixture replaces the hook with a counter and the test
 * that sets a record clears it again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "platform/user/local_online_service.h"
#include "platform/user/user_picture.h"
#include "vr/platform/oculus_platform_manager.h"
#include "vr/platform/online_host.h"
#include "vr/platform/platform_user_record.h"
#include "vr/platform/system_controller.h"
#include "vr/vr_fixture.h"

namespace Zentri::Platform {
namespace {

namespace fs = std::filesystem;
using kordo::testing::LogCapture;
using Status = PlatformManager::PlatformStatus;

// The user record as the profiles floor keeps it.
class UserRecord : public Vorta::PlatformUserRecord {
 public:
  void SetUser(std::uint64_t id, const std::string& name, const std::string& icon) override {
    userId = id;
    userName = name;
    iconId = icon;
  }
  const std::string& IconId() const override { return iconId; }
  void SetUserIcon(const platform::UserPicture& picture) override { userIcon = picture; }

  std::uint64_t userId = 0;
  std::string userName, iconId;
  // Optional, so that a test can tell a picture that has not arrived from one that has.
  std::optional<platform::UserPicture> userIcon;
};

class PlatformTest : public kordo::testing::VrWorldTest {
 protected:
  // Quitting only counts up here instead of ending the test process. The folder is removed first
  // in case an earlier run left data under the same name.
  PlatformTest() {
    PlatformManager::quitApplication = [this] { ++quits; };
    fs::remove_all(folder);
  }
  ~PlatformTest() override {
    // The host keeps a pointer to the service, and `local` is destroyed before the world in the
    // base class. Detaching it here keeps the world from being torn down with a dangling pointer.
    world.GetService<Vorta::OnlineHost>().SetService(nullptr);
    fs::remove_all(folder);
  }

  void UseService(platform::OnlineService& service) {
    world.GetService<Vorta::OnlineHost>().SetService(&service);
  }

  // The process id and the test name keep tests that run side by side out of each other's data. It
  // must be declared before `local`, whose initializer reads it.
  fs::path folder =
      fs::temp_directory_path() / ("kordo-platform-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  platform::LocalOnlineService local{{.folder = folder, .userName = "ana"}};
  int quits = 0;
};

TEST_F(PlatformTest, SignedInUserReachesTheRecordOnceItExists) {
  LogCapture log;
  UseService(local);
  auto& manager = engine::CreateObject("Platform").AddComponent<OculusPlatformManager>();
  EXPECT_EQ(PlatformManager::platformStatus(), Status::starting);
  Step();
  ASSERT_EQ(PlatformManager::platformStatus(), Status::ready);
  EXPECT_EQ(manager.userName, "ana");
  EXPECT_EQ(manager.userId, platform::LocalOnlineService::UserIdFor("ana"));
  // The user is known but there is no record to fill. The manager has to keep waiting over these
  // frames and deliver once `instance` is set.
  Step(3);

  UserRecord record;
  Vorta::PlatformUserRecord::instance = &record;
  Step();
  EXPECT_EQ(record.userName, "ana");
  EXPECT_EQ(record.userId, manager.userId);
  EXPECT_EQ(record.iconId, manager.imageUrl);
  EXPECT_TRUE(log.Contains("Oculus get user complete: " + manager.imageUrl));
  EXPECT_FALSE(record.userIcon) << "the picture comes later";
  // The record is filled over two frames: id, name and icon id in the first, the picture in the
  // second.
  Step();
  ASSERT_TRUE(record.userIcon);
  EXPECT_EQ(record.userIcon->rgba, platform::MakeUserPicture(manager.userId).rgba);
  EXPECT_EQ(quits, 0);
  // `record` is a local variable, so the static pointer is cleared before it goes out of scope.
  Vorta::PlatformUserRecord::instance = nullptr;
}

TEST_F(PlatformTest, StartErrorQuitsAndStaysStarting) {
  LogCapture log;
  // Directories cannot be created under `/proc`, so the service fails to set up its folder and
  // reports an error at start.
  platform::LocalOnlineService blocked({.folder = "/proc/kordo", .userName = "ana"});
  UseService(blocked);
  engine::CreateObject("Platform").AddComponent<OculusPlatformManager>();
  Step(2);
  EXPECT_TRUE(log.Contains("Oculus init error: cannot keep online data in /proc/kordo"));
  EXPECT_EQ(PlatformManager::platformStatus(), Status::starting);
  // Two frames have passed, so a count of 1 also shows that the quit is not repeated in each
  // frame.
  EXPECT_EQ(quits, 1);
}

// A service whose start works but whose user request fails.
class NoUserService : public platform::OnlineService {
 public:
  void Initialize(const std::string&, Callback<platform::Done> done) override {
    // An empty result means success, while the user request below answers with an error text. Both
    // are queued and run in `Pump`, not inside the call.
    due.push_back([done] { done({}); });
  }
  void GetLoggedInUser(Callback<platform::OnlineUser> done) override {
    due.push_back([done] { done({"user is not entitled"}); });
  }
  void GetPicture(const std::string&, Callback<platform::UserPicture>) override {}
  void WriteLeaderboardEntry(const std::string&, std::int64_t, Callback<bool>) override {}
  void GetLeaderboardEntries(const std::string&, int, platform::LeaderboardStart,
                             Callback<std::vector<platform::LeaderboardEntry>>) override {}
  void GetFriends(Callback<std::vector<platform::OnlineUser>>) override {}
  void UnlockAchievement(const std::string&, Callback<bool>) override {}
  void GetUnlockedAchievements(Callback<std::vector<std::string>>) override {}
  void Pump() override {
    // The queue is moved out before it runs, because a callback may make a new request that
    // appends to `due`. That request waits for a later `Pump` instead of changing the deque being
    // looped over.
    auto now = std::move(due);
    due.clear();
    for (auto& job : now) job();
  }
  std::deque<std::function<void()>> due;
};

TEST_F(PlatformTest, UserErrorFailsThePlatformAndQuits) {
  LogCapture log;
  NoUserService service;
  UseService(service);
  engine::CreateObject("Platform").AddComponent<OculusPlatformManager>();
  Step();
  EXPECT_EQ(PlatformManager::platformStatus(), Status::failed);
  EXPECT_TRUE(log.Contains("Oculus get user error:user is not entitled"));
  EXPECT_EQ(quits, 1);
}

TEST_F(PlatformTest, QuitWaitsTwelveSecondsOfRealTime) {
  LogCapture log;
  UseService(local);
  auto& manager = engine::CreateObject("Platform").AddComponent<OculusPlatformManager>();
  manager.StartRoutine(manager.Quit());
  EXPECT_TRUE(log.Contains("Quit Pending"));
  // The two runs bracket the limit: nothing at 11.9 seconds, and the quit by 12.1.
  Run(11.9);
  EXPECT_EQ(quits, 0);
  Run(0.2);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(log.Contains("Quitting"));
}

}  // namespace
}  // namespace Zentri::Platform

/*
 * Checks LocalOnlineService, which plays the part of an online service with files in a folder.
 * Requests queue up and their callbacks run from Pump; a request that writes answers on a pump
 * after its file has reached the disk. Most tests go through Started, which gives a running
 * service for a named user, and Ask, which turns a callback request into a returned result.
 * Services opened on the same folder share its files, which is how several users and later runs
 * are played out.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/local_online_service.h"
#include "platform/user/user_picture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "1234567890123456";

// A fresh folder per test, removed afterwards.
class LocalOnlineServiceTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests running in parallel apart. Clearing the folder first
  // matters because a crashed run can leave one behind and process ids are reused.
  LocalOnlineServiceTest()
      : folder(fs::temp_directory_path() /
               ("kordo-online-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
  }
  ~LocalOnlineServiceTest() override { fs::remove_all(folder); }

  // The single pump completes the start, so the returned service takes requests at once. The
  // start's own result is not looked at, since no callback is given.
  LocalOnlineService Started(const std::string& userName) {
    LocalOnlineService service({.folder = folder, .userName = userName});
    service.Initialize(kAppId, nullptr);
    service.Pump();
    return service;
  }

  /// Makes one request and pumps until it has answered.
  template <class T, class Request>
  static OnlineResult<T> Ask(OnlineService& service, Request request) {
    std::optional<OnlineResult<T>> answer;
    // The callback writes into a local variable, so the request must be answered before this
    // function returns.
    request([&](const OnlineResult<T>& result) { answer = result; });
    service.Pump();
    if (!answer) {  // a write answers once its file is on the disk
      // The cast is to a reference, so a different kind of service would throw here instead of
      // being skipped.
      dynamic_cast<LocalOnlineService&>(service).WaitForWrites();
      service.Pump();
    }
    EXPECT_TRUE(answer.has_value());
    // With no answer the caller gets a failed result and not an empty optional, so the test can go
    // on to report its own checks.
    return answer.value_or(OnlineResult<T>{"no answer"});
  }

  fs::path folder;
};

TEST_F(LocalOnlineServiceTest, AnswersOnlyOnALaterPumpInOrder) {
  LocalOnlineService service({.folder = folder, .userName = "ana"});
  std::vector<std::string> order;
  service.Initialize(kAppId, [&](const OnlineResult<Done>& r) {
    order.push_back(r.Ok() ? "started" : r.error);
    // This request is made while the first pump is running its callbacks, so it has to wait for
    // the second pump.
    service.GetLoggedInUser(
        [&](const OnlineResult<OnlineUser>& u) { order.push_back(u.value.name); });
  });
  // The unlock is asked for before the start has answered, and it is still accepted and carried
  // out.
  service.UnlockAchievement("first_class", [&](const OnlineResult<bool>& r) {
    order.push_back(r.Ok() ? "unlocked" : r.error);
  });
  EXPECT_TRUE(order.empty()) << "nothing answers inside the request";
  service.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"started"}))
      << "a write answers once its file is on the disk, a callback's request on the next pump";
  // Waiting only gets the file written; the callback still needs the pump that follows. The unlock
  // was requested before the user lookup, so it answers first.
  service.WaitForWrites();
  service.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"started", "unlocked", "ana"}));
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(LocalOnlineServiceTest, SignedInUserIsStableAndHasAPicture) {
  auto service = Started("ana");
  auto user = Ask<OnlineUser>(service, [&](auto done) { service.GetLoggedInUser(done); });
  ASSERT_TRUE(user.Ok()) << user.error;
  EXPECT_EQ(user.value.name, "ana");
  EXPECT_EQ(user.value.id, LocalOnlineService::UserIdFor("ana"));
  EXPECT_NE(user.value.id, LocalOnlineService::UserIdFor("bo"));
  auto picture = Ask<UserPicture>(
      service, [&](auto done) { service.GetPicture(user.value.pictureUrl, done); });
  ASSERT_TRUE(picture.Ok()) << picture.error;
  EXPECT_EQ(picture.value.rgba, MakeUserPicture(user.value.id).rgba);
  // 64 by 64 pixels with four bytes each, which is 16384 bytes.
  EXPECT_EQ(picture.value.rgba.size(), 64u * 64u * 4u);

  auto missing =
      Ask<UserPicture>(service, [&](auto done) { service.GetPicture("elsewhere", done); });
  EXPECT_NE(missing.error.find("no picture at \"elsewhere\""), std::string::npos);
}

TEST_F(LocalOnlineServiceTest, MachineLoginNameIsTheDefaultUser) {
  // No user name is given, so the service has to find one itself; the name varies by machine, so
  // the check is just that there is one.
  LocalOnlineService service({.folder = folder, .userName = std::nullopt});
  service.Initialize(kAppId, nullptr);
  service.Pump();
  auto user = Ask<OnlineUser>(service, [&](auto done) { service.GetLoggedInUser(done); });
  ASSERT_TRUE(user.Ok()) << user.error;
  EXPECT_FALSE(user.value.name.empty());
}

TEST_F(LocalOnlineServiceTest, RequestsFailClearlyBeforeAStartOrWithABadId) {
  struct Case {
    std::string appId;
    std::string error;
  };
  // A failed start leaves the service unstarted, so the next request must fail with its own
  // message and not go unanswered.
  for (const Case& c : {Case{"", "no application id"}, Case{"12ab", "\"12ab\" is not a number"}}) {
    LocalOnlineService service({.folder = folder, .userName = "ana"});
    auto started = Ask<Done>(service, [&](auto done) { service.Initialize(c.appId, done); });
    EXPECT_NE(started.error.find(c.error), std::string::npos) << started.error;
    auto user = Ask<OnlineUser>(service, [&](auto done) { service.GetLoggedInUser(done); });
    EXPECT_NE(user.error.find("has not been started"), std::string::npos);
  }
  // A plain file at the folder's path makes it impossible to create the folder. Its name lies
  // beside the fixture's folder, not in it, so the fixture's cleanup doesn't reach it and the test
  // removes it at the end.
  std::ofstream(folder.string() + "-file") << "x";
  LocalOnlineService blocked({.folder = folder.string() + "-file", .userName = "ana"});
  auto started = Ask<Done>(blocked, [&](auto done) { blocked.Initialize(kAppId, done); });
  EXPECT_NE(started.error.find("cannot keep online data"), std::string::npos) << started.error;
  fs::remove(folder.string() + "-file");
}

TEST_F(LocalOnlineServiceTest, LeaderboardKeepsEachUsersBestAcrossRuns) {
  {
    // The block ends this service before the next one starts, so the 700 seen later must have come
    // from the disk.
    auto ana = Started("ana");
    auto write = [&](std::int64_t score) {
      return Ask<bool>(ana, [&](auto done) { ana.WriteLeaderboardEntry("class_1", score, done); });
    };
    // The answer tells whether the score was kept. 500 is the first, 300 and a second 500 don't
    // beat it, and 700 does.
    EXPECT_TRUE(write(500).value);
    EXPECT_FALSE(write(300).value) << "a lower score is not kept";
    EXPECT_FALSE(write(500).value) << "nor an equal one";
    EXPECT_TRUE(write(700).value);
  }
  auto bo = Started("bo");
  Ask<bool>(bo, [&](auto done) { bo.WriteLeaderboardEntry("class_1", 600, done); });
  // This higher score is on another board and must not show up among the class_1 entries.
  Ask<bool>(bo, [&](auto done) { bo.WriteLeaderboardEntry("survival", 9000, done); });
  auto entries = Ask<std::vector<LeaderboardEntry>>(
      bo, [&](auto done) { bo.GetLeaderboardEntries("class_1", 10, LeaderboardStart::Top, done); });
  ASSERT_TRUE(entries.Ok()) << entries.error;
  ASSERT_EQ(entries.value.size(), 2u);
  EXPECT_EQ(entries.value[0].userName, "ana");
  EXPECT_EQ(entries.value[0].score, 700);
  EXPECT_EQ(entries.value[0].rank, 1);
  EXPECT_EQ(entries.value[1].userId, LocalOnlineService::UserIdFor("bo"));
  EXPECT_EQ(entries.value[1].rank, 2);

  auto top = Ask<std::vector<LeaderboardEntry>>(
      bo, [&](auto done) { bo.GetLeaderboardEntries("class_1", 1, LeaderboardStart::Top, done); });
  EXPECT_EQ(top.value.size(), 1u);
  auto none = Ask<std::vector<LeaderboardEntry>>(
      bo, [&](auto done) { bo.GetLeaderboardEntries("unknown", 5, LeaderboardStart::Top, done); });
  // A board nobody has written to is an empty success, not an error.
  EXPECT_TRUE(none.Ok() && none.value.empty());
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(fs::exists(folder / "leaderboards.json.tmp"));
}

TEST_F(LocalOnlineServiceTest, AReadCentredOnTheViewerKeepsTheirEntryInTheMiddle) {
  // Ten players: p0 scores 1000, p1 900, ... p9 100, so p<n> holds rank n + 1.
  for (int i = 0; i < 10; ++i) {
    auto player = Started("p" + std::to_string(i));
    Ask<bool>(player, [&](auto done) { player.WriteLeaderboardEntry("b", 1000 - 100 * i, done); });
  }
  // Starts the service as the given viewer, reads four entries around them and returns their
  // ranks.
  const auto ranks = [&](const std::string& viewer) {
    auto service = Started(viewer);
    auto read = Ask<std::vector<LeaderboardEntry>>(service, [&](auto done) {
      service.GetLeaderboardEntries("b", 4, LeaderboardStart::CenteredOnViewer, done);
    });
    std::vector<int> out;
    for (const auto& entry : read.value) out.push_back(entry.rank);
    if (!read.value.empty()) {
      EXPECT_EQ(read.value.front().pictureUrl,
                LocalOnlineService::PictureUrlFor(read.value.front().userId));
      EXPECT_GT(read.value.front().timestamp, 0);
    }
    return out;
  };
  // The window starts two places above the viewer. p5 holds rank 6 and gets 4 to 7; p9 at rank 10
  // would get 8 to 11, so the window slides up to 7 to 10; p0 at rank 1 slides down to 1 to 4.
  EXPECT_EQ(ranks("p5"), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(ranks("p9"), (std::vector<int>{7, 8, 9, 10})) << "the window stays on the board";
  EXPECT_EQ(ranks("p0"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ranks("nobody"), (std::vector<int>{1, 2, 3, 4})) << "no entry: from the top";
}

TEST_F(LocalOnlineServiceTest, AchievementsUnlockOncePerUser) {
  auto ana = Started("ana");
  auto unlock = [&](auto& service, const std::string& name) {
    return Ask<bool>(service, [&](auto done) { service.UnlockAchievement(name, done); });
  };
  EXPECT_TRUE(unlock(ana, "ten_classes").value);
  // A repeated unlock succeeds with the value false, while the empty name below is an error.
  EXPECT_FALSE(unlock(ana, "ten_classes").value);
  EXPECT_TRUE(unlock(ana, "first_hook").value);
  EXPECT_FALSE(unlock(ana, "").Ok());
  auto bo = Started("bo");
  EXPECT_TRUE(unlock(bo, "ten_classes").value) << "another user's unlocks are their own";
  // Read from ana's service after bo has written to the same folder, so neither may overwrite the
  // other's unlocks. The list comes back in unlock order.
  auto mine =
      Ask<std::vector<std::string>>(ana, [&](auto done) { ana.GetUnlockedAchievements(done); });
  EXPECT_EQ(mine.value, (std::vector<std::string>{"ten_classes", "first_hook"}));
}

TEST_F(LocalOnlineServiceTest, FriendsAreTheUsersListedUnderOnesOwnId) {
  auto ana = Started("ana");
  auto friends = [&] {
    return Ask<std::vector<OnlineUser>>(ana, [&](auto done) { ana.GetFriends(done); });
  };
  EXPECT_TRUE(friends().Ok());
  EXPECT_TRUE(friends().value.empty()) << "no file, no friends";
  const auto id = std::to_string(LocalOnlineService::UserIdFor("ana"));
  // The raw strings join up to an object whose first key is ana's id. Of its five entries the
  // number, the empty name and ana herself are skipped, which leaves bo and cy; the list under "1"
  // belongs to someone else. The stream is a temporary, so the file is closed before it is read.
  std::ofstream(folder / "friends.json")
      << R"({")" << id << R"(": ["bo", 7, "", "ana", "cy"], "1": ["not ana's"]})";
  const auto listed = friends();
  ASSERT_TRUE(listed.Ok()) << listed.error;
  ASSERT_EQ(listed.value.size(), 2u);
  EXPECT_EQ(listed.value[0].name, "bo");
  EXPECT_EQ(listed.value[0].id, LocalOnlineService::UserIdFor("bo"));
  EXPECT_EQ(listed.value[0].pictureUrl, LocalOnlineService::PictureUrlFor(listed.value[0].id));
  EXPECT_EQ(listed.value[1].name, "cy");
  // Valid JSON, but a list where an object is expected, which must be an error and not an empty
  // friend list.
  std::ofstream(folder / "friends.json") << "[]";
  EXPECT_FALSE(friends().Ok());
}

TEST_F(LocalOnlineServiceTest, UnreadableFileIsReportedAndKept) {
  auto ana = Started("ana");
  std::ofstream(folder / "leaderboards.json") << "{ not json";
  auto write = Ask<bool>(ana, [&](auto done) { ana.WriteLeaderboardEntry("class_1", 5, done); });
  EXPECT_NE(write.error.find("leaderboards.json is not a JSON object"), std::string::npos)
      << write.error;
  // The failed write must leave the file as it was, byte for byte, so that damaged data isn't
  // replaced by a new board.
  std::ifstream in(folder / "leaderboards.json");
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "{ not json");
}

TEST(UserPictureTest, SameIdSamePictureAndSizesAreChecked) {
  const auto a = MakeUserPicture(42, 20);
  EXPECT_EQ(a.width, 20);
  EXPECT_EQ(a.rgba, MakeUserPicture(42, 20).rgba);
  EXPECT_NE(a.rgba, MakeUserPicture(43, 20).rgba);
  // Pixels are four bytes with alpha last, so the alpha values sit at 3, 7, 11 and so on.
  for (std::size_t i = 3; i < a.rgba.size(); i += 4) ASSERT_EQ(a.rgba[i], 255) << "opaque";
  // The figure mirrors left to right.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      // Compares the first colour byte of column x with that of column 19 - x, such as 0 with 19.
      ASSERT_EQ(a.rgba[(y * 20 + x) * 4], a.rgba[(y * 20 + 19 - x) * 4]) << x << "," << y;
    }
  }
  EXPECT_THROW(MakeUserPicture(1, 4), std::invalid_argument);
}

}  // namespace
}  // namespace platform

// The boards on the local online service in a world: writing through the user's two sets of
// boards, reading the entries around the player, and the pictures kept on disk.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/image/png.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_pictures.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "profiles/online_boards_fixture.h"
#include "support/world_fixture.h"

namespace Zentri::Leaderboards {
namespace {

namespace fs = std::filesystem;
using Profiles::KordoUser;

// Builds a user with an individual and a global set of boards over a local service in a temporary
// world. Tests add boards to either set, write through the user, and use Settle to let the answers
// come in.
class LeaderboardsTest : public kordo::testing::WorldTest {
 protected:
  LeaderboardsTest() {
    user = &engine::CreateObject("KordoUser").AddComponent<KordoUser>();
    online.emplace(folders.writable / "online", *user, "robin");
    // The user gets the id that the service derives from the same name, so a board can recognise
    // the player's own entries and set foundThisUser.
    user->SetUser(platform::LocalOnlineService::UserIdFor("robin"), "robin", "");
    auto& global = engine::CreateObject("Global", &user->transform);
    globals = &global.AddComponent<Leaderboards>();
    user->_globalLeaderboards = *globals;
  }

  // Makes a board as a child of the given set. The tests build their boards first and step the
  // world before using them, so the ids are in place by then.
  OculusLeaderboardWrapper& Board(Leaderboards& set, const std::string& id,
                                  const std::string& globalId = "") {
    auto& board = engine::CreateObject(id, &set.transform).AddComponent<SteamLeaderboardWrapper>();
    board._leaderboardId = id;
    board._globalLeaderboardID = globalId;
    return board;
  }
  /// Lets the service answer and the world run what follows from it.
  void Settle() {
    // Several rounds are needed because one answer can start the next request: a write is followed
    // by a read, and the read by fetching pictures.
    for (int i = 0; i < 6; ++i) {
      online->service.WaitForWrites();
      online->service.Pump();
      Step();
    }
  }
  /// Another player's best on a board.
  void Other(const std::string& name, const std::string& board, std::int64_t score) {
    // A second service on the same folder but under another name plays the other player, so its
    // score lands on the boards that the first service reads.
    platform::LocalOnlineService other({.folder = folders.writable / "online", .userName = name});
    other.Initialize("1234", nullptr);
    other.Pump();
    other.WriteLeaderboardEntry(board, score, nullptr);
    other.Pump();
  }

  kordo::testing::DataFolders folders;
  kordo::testing::LogCapture log;
  KordoUser* user = nullptr;
  Leaderboards* globals = nullptr;
  // Declared last and so destroyed first, while the folders, the log and the fixture's world are
  // still there.
  std::optional<kordo::testing::OnlineBoards> online;
};

TEST_F(LeaderboardsTest, ABoardThatFeedsAGlobalOneWritesBothThroughTheUser) {
  auto& own = Board(*online->individual, "survival_week", "survival_all");
  Board(*globals, "survival_all");
  Step(2);
  user->UpdateLeaderboard("survival_week", 640);
  Settle();
  EXPECT_EQ(own.leaderboardId, "survival_all") << "it writes and reads the global board itself";
  // The individual and the global board now share this id, yet the player has a single entry on
  // it.
  ASSERT_EQ(online->Read("survival_all").size(), 1u);
  EXPECT_EQ(online->Read("survival_all")[0].score, 640);
  // Nothing is kept under the week's own id, because the board has exchanged it for the global
  // one.
  EXPECT_TRUE(online->Read("survival_week").empty());
  EXPECT_TRUE(own.foundThisUser) << "the read after the write holds the player";
  EXPECT_TRUE(own.isUpdated);
  EXPECT_TRUE(log.Contains("Oculus leaderboard updated : (survival_all)"));
}

TEST_F(LeaderboardsTest, UnknownAndInactiveBoardsAreLoggedAndGetNothing) {
  auto& hidden = Board(*online->individual, "hidden");
  // Switched off before the first step; GetByName then passes over the board as if it did not
  // exist.
  hidden.gameObject.SetActive(false);
  Step(2);
  EXPECT_EQ(online->individual->GetByName("hidden"), nullptr);
  user->UpdateLeaderboard("hidden", 10);
  // A negative id is raised to 0, which is what the expected log line shows for -3.
  user->UpdateSonyLeaderboard(-3, 10);
  Settle();
  EXPECT_TRUE(log.Contains("Failed to find leaderboard:hidden"));
  EXPECT_TRUE(log.Contains("Leaderboard not found hidden"));
  EXPECT_TRUE(log.Contains("Uploading Score for ID 0 score is 10"));
  EXPECT_TRUE(online->Read("hidden").empty());
  log.lines.clear();
}

TEST_F(LeaderboardsTest, AReadKeepsThePlatformsOrderAndFindsThePlayerOrNot) {
  auto& board = Board(*online->individual, "class_1");
  Step(2);
  // Scores run from 1000 to 1024, so p24 leads. The 20 entries read end at 1005, and the player
  // has no score here and cannot be among them.
  for (int i = 0; i < 25; ++i) Other("p" + std::to_string(i), "class_1", 1000 + i);
  int ready = 0;
  board.AddOnChangeListener([&] { ++ready; });
  board.DownloadScores(nullptr);
  // Refused while the first read is still running, which is why the listener is called once and
  // not twice.
  board.DownloadScores(nullptr);
  EXPECT_TRUE(log.Contains("Leaderboard is busy"));
  Settle();
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(board._leaderboardEntries.size(), 20u) << "a read asks for 20";
  EXPECT_EQ(board._leaderboardEntries[0].score, 1024);
  EXPECT_EQ(board._leaderboardEntries[0].name, "p24");
  EXPECT_FALSE(board.foundThisUser);

  // A reply the service was asked for elsewhere is taken whole, whatever its length.
  std::vector<platform::LeaderboardEntry> many(25);
  // The player is looked for by user id through the whole reply, so the place in the list does not
  // matter.
  many[7].userId = user->userId;
  board.PopulateEntries({"", many});
  EXPECT_EQ(board._leaderboardEntries.size(), 25u);
  EXPECT_TRUE(board.foundThisUser);
  // A failed read empties the list, so the 25 entries from before are not shown as if they were
  // current.
  board.PopulateEntries({"the board is gone", {}});
  EXPECT_TRUE(board._leaderboardEntries.empty());
  EXPECT_TRUE(log.Contains("Oculus leaderboard error:(class_1):the board is gone"));
  log.lines.clear();
}

TEST_F(LeaderboardsTest, APictureIsFetchedOnceAndKeptOnDisk) {
  auto& board = Board(*online->individual, "class_1");
  Step(2);
  user->UpdateLeaderboard("class_1", 50);
  Settle();
  ASSERT_EQ(board._leaderboardEntries.size(), 1u);
  const auto& entry = board._leaderboardEntries[0];
  ASSERT_TRUE(board.GetProfileImage(entry)) << "the player's own picture arrived";
  // The path follows from the cache folder and the address alone, so the test can work out where
  // the picture was put.
  const auto file = PictureFile(folders.writable / "Cache", entry.profileImageUrl);
  ASSERT_TRUE(fs::exists(file));

  // The next run finds it on disk (a picture of 3 pixels stands in for it there), and an
  // address the service does not know stays without one.
  OculusLeaderboardWrapper::imageCache->clear();
  // Three pixels at four bytes each make the 12 bytes. The width of 3 later tells this picture
  // from the one the service handed out.
  ASSERT_TRUE(WriteCachedPicture(file, {3, 1, std::vector<std::uint8_t>(12, 200)}));
  board.PopulateEntries({"",
                         {{1, 9, "x", 5, entry.profileImageUrl, 0},
                          {2, 8, "y", 4, "file:///etc/passwd", 0},
                          {3, 7, "z", 3, entry.profileImageUrl, 0}}});
  Settle();
  ASSERT_TRUE(board.GetProfileImage(board._leaderboardEntries[0]));
  EXPECT_EQ(board.GetProfileImage(board._leaderboardEntries[0])->Width(), 3);
  // Two entries with the same address share one image object; it is not loaded a second time.
  EXPECT_EQ(board.GetProfileImage(board._leaderboardEntries[2]).Get(),
            board.GetProfileImage(board._leaderboardEntries[0]).Get());
  EXPECT_FALSE(board.GetProfileImage(board._leaderboardEntries[1]));
  EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
  EXPECT_TRUE(IsWebAddress("https://example.org/a.png"));
  EXPECT_EQ(PictureHash("abc"), PictureHash("abc"));
}

// Pictures served on the loopback: one of a fair size, one too long in bytes, one too wide.
class PictureServer {
 public:
  // Prepares the three pictures and starts serving them. The constructor returns only when the
  // server is running, so a test can fetch from it at once.
  PictureServer() {
    const auto png = [](int width, int height) {
      const platform::Image image{width, height,
                                  std::vector<std::uint8_t>(std::size_t(width) * height * 4, 90)};
      const auto bytes = platform::EncodePng(image).bytes;
      return std::string(bytes.begin(), bytes.end());
    };
    // The wide picture is a single row of 1100 pixels and takes few bytes, so it can only be
    // refused for its measurements.
    const std::string fair = png(8, 8), wide = png(1100, 1);
    // Starts with a complete small picture and adds the whole allowance as filler, so it is over
    // the limit in bytes alone and its header looks fine.
    const std::string long_ = fair + std::string(kMaxPictureBytes, 'x');
    server_.Get("/fair.png", [fair](const auto&, auto& r) { r.set_content(fair, "image/png"); });
    server_.Get("/wide.png", [wide](const auto&, auto& r) { r.set_content(wide, "image/png"); });
    server_.Get("/long.png", [long_](const auto&, auto& r) { r.set_content(long_, "image/png"); });
    // Takes whichever port is free, and takes it before the thread starts, so Url has the right
    // number from the beginning.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The thread stays inside listen_after_bind until stop is called, so joining first would never
  // return.
  ~PictureServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(LeaderboardsTest, AWebPictureIsKeptOnlyWithinItsCaps) {
  PictureServer server;
  auto& board = Board(*online->individual, "class_1");
  Step(2);
  board.PopulateEntries({"",
                         {{1, 9, "fair", 5, server.Url("fair.png"), 0},
                          {2, 8, "wide", 4, server.Url("wide.png"), 0},
                          {3, 7, "long", 3, server.Url("long.png"), 0}}});
  // The read itself said so; the pictures say so again once all three have been fetched.
  board.isUpdated = false;
  // The downloads take real time, so the loop waits for a deadline and not for a number of steps.
  // If they hang, the assertion after it fails and the test still ends.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!board.isUpdated && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(board.isUpdated) << "the downloads ended";
  const auto& entries = board._leaderboardEntries;
  ASSERT_TRUE(board.GetProfileImage(entries[0]));
  EXPECT_EQ(board.GetProfileImage(entries[0])->Width(), 8);
  EXPECT_TRUE(fs::exists(PictureFile(folders.writable / "Cache", entries[0].profileImageUrl)));
  EXPECT_FALSE(board.GetProfileImage(entries[1])) << "more pixels than a picture may have";
  EXPECT_FALSE(board.GetProfileImage(entries[2])) << "more bytes than a picture may have";
  // A refused picture must not reach the disk either, since a later run looks there first and
  // would find it.
  EXPECT_FALSE(fs::exists(PictureFile(folders.writable / "Cache", entries[2].profileImageUrl)));
}

}  // namespace
}  // namespace Zentri::Leaderboards

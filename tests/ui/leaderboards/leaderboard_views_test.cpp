// The leaderboard views over the local online service and a profile filled by hand: a board's
// rows, a class's board on the blank board, and the player's own best scores by local day.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "profiles/online_boards_fixture.h"
#include "profiles/results/file_time.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/leaderboards/my_scores.h"
#include "ui/leaderboards/workout_leaderboards_view.h"
#include "ui/support/menu_world.h"
#include "ui/support/time_zone.h"

namespace Zentri::Kordo::UI {
namespace {

using kordo::testing::TimeZone;
using Leaderboards::LeaderboardEntryView;
using Leaderboards::LeaderboardView;

// Gives the tests a board view built by hand, and ways to write scores as other players and to
// wait for the online service.
class LeaderboardViews : public kordo::testing::MenuWorld {
 protected:
  /// A board view with a row template of a name and a score.
  LeaderboardView& View() {
    auto& object = world.CreateObject("Board");
    auto& view = object.AddComponent<LeaderboardView>();
    view._nameLabel = world.CreateObject("Name", &object.transform).AddComponent<engine::Text>();
    auto& rows = world.CreateObject("Rows", &object.transform);
    view._leaderboardEntryRoot = rows;
    auto& proto = world.CreateObject("Row", &object.transform);
    auto& row = proto.AddComponent<LeaderboardEntryView>();
    row._name = world.CreateObject("Name", &proto.transform).AddComponent<engine::Text>();
    row._score = world.CreateObject("Score", &proto.transform).AddComponent<engine::Text>();
    // The template stays switched off and lies beside the rows' root, not under it, so it never
    // shows as an entry itself.
    proto.SetActive(false);
    view._leaderboardEntryViewProto = proto;
    return view;
  }
  // Player names in board order. A reference whose row is gone gives null and is skipped, so a
  // cleared board reads as empty.
  std::vector<std::string> Rows(const LeaderboardView& view) {
    std::vector<std::string> rows;
    for (const auto& ref : view._entriesFirstToLast) {
      if (const auto* row = ref.Get()) rows.push_back(row->_name->GetText());
    }
    return rows;
  }
  // A request takes several hops: the writes must be done, Pump hands over the answers, and a
  // frame lets the view act on them, perhaps with a new request. Four rounds leave room for such a
  // chain.
  void Settle(kordo::testing::OnlineBoards& online) {
    for (int i = 0; i < 4; ++i) {
      online.service.WaitForWrites();
      online.service.Pump();
      Step();
    }
  }
  static void Score(const std::filesystem::path& folder, const std::string& name,
                    const std::string& board, std::int64_t score) {
    // A second service on the same folder under another user name, so that each score belongs to
    // its own player. One Pump follows the initialisation and one the write, before the service
    // goes out of scope.
    platform::LocalOnlineService other({.folder = folder, .userName = name});
    other.Initialize("1234", nullptr);
    other.Pump();
    other.WriteLeaderboardEntry(board, score, nullptr);
    other.Pump();
  }
};

TEST_F(LeaderboardViews, ABoardShowsItsFirstTwentyEntriesAndTheBlankBoardFollowsTheClass) {
  OpenAccount();
  auto* user = *Profiles::KordoUser::instance;
  const auto folder = folders.writable / "online";
  kordo::testing::OnlineBoards online(folder, *user, "me");
  // The scores run from 100 for p0 to 124 for p24. The board shows twenty, so p4 and those below
  // drop off.
  for (int i = 0; i < 25; ++i) Score(folder, "p" + std::to_string(i), "lb_a", 100 + i);
  Score(folder, "someone", "lb_b", 7);
  Step();

  auto& view = View();
  auto& global = view.gameObject.AddComponent<GlobalLeaderboardView>();
  global._leaderboardView = view;
  // make_shared copies the class, so adding the next one to the catalogue cannot disturb it, and
  // the board's id is set on the copy alone.
  auto a = std::make_shared<WorkoutDefinition::WorkoutPlaylist>(AddClass("Class A", 600));
  a->definition->leaderboardId = "lb_a";
  auto b = std::make_shared<WorkoutDefinition::WorkoutPlaylist>(AddClass("Class B", 600));
  b->definition->leaderboardId = "lb_b";
  global.Set(a);
  Settle(online);
  const auto rows = Rows(view);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows.front(), "p24") << "in the board's order, best first";
  EXPECT_EQ(view._nameLabel->GetText(), "Class A");

  // Pointed at another class while the first read is still out: that class's board shows.
  global.Set(a);
  global.Set(b);
  // A frame without a Pump: no answer can have been delivered yet, so the rows must have been
  // cleared by the change of class itself.
  Step();
  EXPECT_TRUE(Rows(view).empty()) << "the other class's rows go at once";
  Settle(online);
  // Both answers have arrived by now. The one for lb_a is out of date and must not put its rows on
  // this board.
  EXPECT_EQ(Rows(view), std::vector<std::string>{"someone"});
  EXPECT_EQ(Leaderboards::LabelKey("Daily Burn"), "DAILY_BURN");
  // The ë takes two bytes in UTF-8, and each of the Japanese characters three. Removing a single
  // byte would leave a broken character at the end.
  EXPECT_EQ(Leaderboards::WithoutLastCharacter("Zoë"), "Zo") << "a name is cut between letters";
  EXPECT_EQ(Leaderboards::WithoutLastCharacter("日本"), "日");
}

TEST_F(LeaderboardViews, MyBestScoresAreOfLocalDays) {
  // POSIX zone strings count the other way round: "-14" means 14 hours ahead of UTC. With so large
  // an offset, local and UTC days differ for much of the day, so a mix-up shows.
  TimeZone here("<+14>-14");
  Tools::SystemTime::SetDateTime(TimeZone::Local(2026, 12, 29, 20));
  auto& profile = OpenAccount();
  // Stores a result at a local time in December 2026, converted to the file time that profiles
  // keep.
  const auto at = [&](int day, int hour, int minute, int score, const std::string& id) {
    auto r = Result(id, score, 1, 2);
    r.startTimeUtc = Profiles::ToFileTime(TimeZone::Local(2026, 12, day, hour, minute));
    profile.AppendWorkoutResults(r);
  };
  at(29, 13, 30, 500, "FullRound");  // 23:30 UTC on the 28th: today here
  at(29, 18, 0, 500, "Full_Round");  // the same workout stored under its name
  at(28, 23, 59, 700, "Full Round");
  at(20, 9, 0, 900, "FullRound");
  // The highest score of all, but for another workout: it would win today and all time if results
  // were not matched by workout.
  at(29, 19, 0, 9999, "Other");

  const auto entry = MyScores().GetMyScoresForWorkout("Full Round", "Kordo");
  ASSERT_TRUE(entry.bestToday && entry.bestYesterday && entry.bestAllTime);
  EXPECT_EQ(entry.bestToday->kordo.score, 500);
  // The entry points into the profile's own results, so it is taken after the last one is added;
  // adding more could move them.
  EXPECT_EQ(entry.bestToday, &profile.workoutResults[0]) << "the earlier of equal scores";
  EXPECT_EQ(entry.bestYesterday->kordo.score, 700);
  // The 900 from the 20th counts only here, as it belongs to neither of the two days.
  EXPECT_EQ(entry.bestAllTime->kordo.score, 900);
  EXPECT_EQ(entry.displayDateToday, "29 Dec 2026");

  auto& object = world.CreateObject("Mine");
  auto& mine = object.AddComponent<MyScoresView>();
  mine.bestToday = world.CreateObject("Today", &object.transform).AddComponent<engine::Text>();
  mine.bestAlltime = world.CreateObject("Ever", &object.transform).AddComponent<engine::Text>();
  auto& unplayed = AddClass("Never Played", 300);
  mine.Set(std::make_shared<WorkoutDefinition::WorkoutPlaylist>(unplayed));
  // A workout without results shows a zero, not an empty label.
  EXPECT_EQ(mine.bestToday->GetText(), "0");
  EXPECT_EQ(mine.bestAlltime->GetText(), "0");
}

}  // namespace
}  // namespace Zentri::Kordo::UI

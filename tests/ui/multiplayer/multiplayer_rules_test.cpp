/*
 * Checks the room rules as plain functions, with no service or world: how a room's name is split
 * for display, when a match may start, and how players are ranked. Players are built by hand with
 * their score and ready flag in the property map, the form in which the rules read them.
 */
#include "ui/multiplayer/multiplayer_rules.h"

#include <gtest/gtest.h>

namespace Zentri::Multiplayer {
namespace {

using platform::rooms::RoomPlayer;

RoomPlayer Player(int actor, int score, bool ready = false) {
  return {actor, "p" + std::to_string(actor), {{"s", score}, {"isReady", ready}}, true};
}

TEST(MultiplayerRules, RoomNames) {
  struct Case {
    const char* name;
    const char* workout;
    const char* shown;
  };
  // The player's part is cut to twelve characters, counted as code points and not bytes:
  // "Alexandrina Marvel" keeps its eleven letters and the space. The workout's name is needed to
  // find the right hyphen; with it empty, "Warm-Up-Zoë" splits at each hyphen and shows the first
  // two pieces.
  const Case cases[] = {
      {"Power Hour-Ann", "Power Hour", "Power Hour\nAnn"},
      {"Power Hour-Alexandrina Marvel", "Power Hour", "Power Hour\nAlexandrina "},
      {"Live Session", "Power Hour", "Live Session"},
      {"Warm-Up-Zoë Ærø Ñandú", "Warm-Up", "Warm-Up\nZoë Ærø Ñand"},
      {"Warm-Up-Zoë", "", "Warm\nUp"},
      {"Jab-日本語の名前です長い名前です", "Jab", "Jab\n日本語の名前です長い名前"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoomDisplayName(c.name, c.workout), c.shown) << c.name;
}

TEST(MultiplayerRules, StartNeedsTwoPlayersAllReady) {
  EXPECT_FALSE(CanStartMatch({Player(1, 0, true)}, true));
  EXPECT_TRUE(CanStartMatch({Player(1, 0, true), Player(2, 0, true)}, true));
  EXPECT_FALSE(CanStartMatch({Player(1, 0, true), Player(2, 0, false)}, true));
  EXPECT_FALSE(CanStartMatch({Player(1, 0, true), Player(2, 0, true)}, false));
  // A ready flag of another type, as a modified game might send, is not ready.
  auto odd = Player(2, 0);
  odd.properties["isReady"] = 1;
  EXPECT_FALSE(CanStartMatch({Player(1, 0, true), odd}, true));
}

TEST(MultiplayerRules, RankingByScoreWithoutTheLiveHost) {
  const std::vector<RoomPlayer> players{Player(1, 50), Player(2, 300), Player(3, 120),
                                        Player(4, 300)};
  const auto ranked = RankPlayers(players, false, 1);
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].player->actor, 2);  // a tie keeps the room's order
  EXPECT_EQ(ranked[1].player->actor, 4);
  EXPECT_EQ(ranked[3].rank, 4);
  // A live session leaves out the host, actor 1, and ranks close up: 300, 300 and 120 take ranks 1
  // to 3.
  const auto live = RankPlayers(players, true, 1);
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[2].player->actor, 3);
  EXPECT_EQ(live[2].rank, 3);
  // Started minutes count whole: 181 seconds is 3 minutes and 1 second, so 4.
  EXPECT_EQ(MinutesText(181), "4m");
}

}  // namespace
}  // namespace Zentri::Multiplayer

/*
 * Checks the arcade scoreboard from its table up to a full exchange over the network. The first
 * tests look at the ranking, the message formats and the choice of port on their own. The last one
 * puts server, client and discovery into one world, where the client has to find the server by its
 * announcement before a score can travel to the table.
 */
#include "online/arcade/arcade.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "platform/arcade/arcade_messages.h"
#include "support/world_fixture.h"

namespace Zentri::Arcade {
namespace {

using platform::arcade::NewScoreMessage;

// The lower 300 must not replace 500, while 800 must, which leaves one row for the player. The 35
// others score 0 to 340, so p34 comes right behind.
TEST(ArcadeTable, KeepsTheBestOfEachPlayerHighestFirst) {
  std::vector<NewScoreMessage> scores;
  for (const auto score : {500u, 300u, 800u}) RegisterScore(scores, {"ann", score});
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 800u);
  for (std::uint32_t i = 0; i < 35; ++i) RegisterScore(scores, {"p" + std::to_string(i), i * 10});
  EXPECT_EQ(scores.size(), 36u);
  EXPECT_EQ(scores[0].playerId, "ann");
  EXPECT_EQ(scores[1].playerId, "p34");
  EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater{}, &NewScoreMessage::score));
}

TEST(ArcadeMessages, ReadOnlyWhatIsWellFormed) {
  const NewScoreMessage message{"Ann", 123456};
  EXPECT_EQ(platform::arcade::DecodeNewScore(platform::arcade::EncodeNewScore(message)), message);
  // Encoding accepts a name of 65 characters, but decoding refuses it, so the limit holds for
  // messages from a sender that ignores it.
  auto longName = platform::arcade::EncodeNewScore({std::string(65, 'x'), 1});
  EXPECT_FALSE(platform::arcade::DecodeNewScore(longName));
  auto trailing = platform::arcade::EncodeNewScore(message);
  // One byte too many makes the whole message invalid, even though everything before it is well
  // formed.
  trailing.push_back(0);
  EXPECT_FALSE(platform::arcade::DecodeNewScore(trailing));
  // 9999 and 10100 lie just outside the ports 10000 to 10099 that a server may take. The port must
  // also end the text, so a trailing letter is refused.
  const std::pair<const char*, std::optional<int>> announcements[] = {
      {"KordoArcade:10001", 10001},        {"KordoArcade:9999", std::nullopt},
      {"KordoArcade:10100", std::nullopt}, {"KordoArcade:", std::nullopt},
      {"Other:10001", std::nullopt},       {"KordoArcade:10001x", std::nullopt}};
  for (const auto& [data, port] : announcements) {
    EXPECT_EQ(platform::arcade::ParseDiscovery(data), port) << data;
  }
}

// Both servers stay alive through the test, so the first keeps its port and the second has to move
// on. The next port may be taken by another program, so b is only required to be higher.
TEST(ArcadeNetwork, ASecondServerTakesTheNextPort) {
  platform::arcade::ArcadeServer first, second;
  const int a = first.Listen();
  const int b = second.Listen();
  ASSERT_GE(a, 10000);
  EXPECT_GT(b, a);
  EXPECT_LE(b, 10099);
  EXPECT_EQ(platform::arcade::DiscoveryData(b), "KordoArcade:" + std::to_string(b));
}

// The scoreboard and a headset in one world: the headset hears the announcement, connects,
// and a turn's score reaches the table.
class ArcadeWorld : public kordo::testing::WorldTest {};

TEST_F(ArcadeWorld, AClientFindsItsServerAndItsScoreReachesTheTable) {
  auto& constantsObject = world.CreateObject("Constants");
  auto& constants = constantsObject.AddComponent<Constants>();
  Step();
  // The flags are set before the networking components are added, so these find them in place from
  // their first frame.
  constants.arcadeServer = true;
  constants.arcadeClient = true;
  auto& arcade = world.CreateObject("ArcadeNetworking");
  auto& server = arcade.AddComponent<Server>();
  auto& client = arcade.AddComponent<Client>();
  arcade.AddComponent<Discovery>();
  // Sockets need real time and not just frames, hence the short sleep in each round.
  for (int i = 0; i < 400 && !client.isConnected(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(client.isConnected());
  ASSERT_GE(server.port, 10000);
  client.RegisterNewScore("Ann", 4200);
  client.RegisterNewScore("Ann", 3100);
  for (int i = 0; i < 200 && server.highScores.empty(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The wait above ends with the first score. These frames give the second one time to arrive,
  // which must neither lower the entry nor add a row.
  Step(20);
  ASSERT_EQ(server.highScores.size(), 1u);
  EXPECT_EQ(server.highScores[0], (NewScoreMessage{"Ann", 4200}));
}

}  // namespace
}  // namespace Zentri::Arcade

/*
 * Tests the game's room manager against a room service running in the same process, with a second
 * player steered directly through its own client. One loop moves the service, the guest and the
 * world forward in turn, so the tests wait for a state and never for a thread. Shared room
 * properties record who holds which seat, and the tests follow them through joining, leaving, a
 * refused room and a dropped connection. The closing test covers the ranking by live score, which
 * needs no network.
 */
#include "online/rooms/multiplayer_network_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "online/rooms/room_properties.h"
#include "online/rooms/room_service_address.h"
#include "platform/rooms/room_service.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using namespace platform::rooms;
using Multiplayer::IntProperty;
using Multiplayer::SeatKey;

// The game's manager in a world, a room service of the test's own, and a second player that
// the test drives by hand, as a modified game could.
class MultiplayerManagerTest : public kordo::testing::WorldTest {
 protected:
  // The order counts: Port is known only after Listen, and the manager must find the address in
  // roomServer when it is added. It then connects by itself, and tests begin with it in the lobby.
  void SetUp() override {
    std::string error;
    // Port 0 lets the system pick a free one, so test runs side by side do not collide.
    ASSERT_TRUE(service.Listen("127.0.0.1", 0, error)) << error;
    MultiplayerNetworkManager::roomServer = Address();
    auto& object = world.CreateObject("MultiplayerNetworking");
    manager = &object.AddComponent<MultiplayerNetworkManager>();
    manager->onMatchStart.Add([this] { ++matchStarts; });
    Until([this] { return manager->lastState == RoomClientState::JoinedLobby; });
  }

  std::string Address() const { return "127.0.0.1:" + std::to_string(service.Port()); }

  // Runs up to 500 rounds and then asks the condition once more, so a condition must not change
  // anything. A failure returns from this helper but not from the test that called it.
  void Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
      service.Pump(1);
      guest.Service();
      Step();
    }
    ASSERT_TRUE(condition());
  }

  RoomService service{{Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, {}}};
  RoomClient guest;
  // Points to a component owned by its world object; the test never frees it.
  MultiplayerNetworkManager* manager = nullptr;
  int matchStarts = 0;
};

TEST_F(MultiplayerManagerTest, SeatsStartsAndLeaversFollowTheHost) {
  manager->CreateRoom("Power Hour-Ann", "Power Hour", 6);
  Until([this] { return manager->IsInRoom(); });
  // The host is actor 1 and takes seat 0 without being asked to. The property arrives after the
  // join, hence a wait of its own.
  Until([this] { return IntProperty(manager->GetCurrentRoom()->properties, SeatKey(0)) == 1; });
  EXPECT_EQ(manager->selectedWorkoutName, "Power Hour");
  EXPECT_EQ(Multiplayer::TextProperty(manager->GetCurrentRoom()->properties, "live"), "0");

  ASSERT_TRUE(guest.Connect(
      Address(), {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, "guest", "Guest"}));
  Until([this] { return guest.State() == RoomClientState::ConnectedToMaster; });
  guest.JoinRoom("Power Hour-Ann");
  Until([this] {
    return guest.State() == RoomClientState::Joined && manager->GetPlayerCount() == 2;
  });
  // The guest takes seat 1 by writing its actor number, 2, and passes along the 0 that marks the
  // seat as free.
  guest.SetRoomProperties({{SeatKey(1), 2}}, {{SeatKey(1), 0}});

  // A start from a player who is not the master is ignored.
  guest.RaiseEvent(MultiplayerNetworkManager::startWorkout,
                   {{"workoutname", std::string("Power Hour")}}, true);
  Until([this] { return IntProperty(manager->GetCurrentRoom()->properties, SeatKey(1)) == 2; });
  // A few more frames give a start that was wrongly accepted the chance to show.
  Step(10);
  EXPECT_EQ(matchStarts, 0);
  EXPECT_TRUE(manager->IsInRoom());

  // Everyone present must have loaded; one who dropped holds nobody up.
  EXPECT_FALSE(manager->CanRunWorkout());
  guest.Disconnect();
  // A dropped player stays in the list and is only marked inactive, so GetPlayer(1) still finds an
  // entry.
  Until([this] { return !manager->GetPlayer(1)->active; });
  EXPECT_TRUE(manager->CanRunWorkout());

  // The master's own start names a class this machine does not have: it leaves the room and
  // starts nothing.
  manager->StartMatch();
  Until([this] { return !manager->IsInRoom(); });
  EXPECT_EQ(matchStarts, 0);
}

TEST_F(MultiplayerManagerTest, TheMasterFreesTheSeatOfAPlayerWhoLeft) {
  manager->CreateRoom("r", "Power Hour", 3);
  Until([this] { return manager->IsInRoom(); });
  ASSERT_TRUE(guest.Connect(
      Address(), {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, "guest", "Guest"}));
  Until([this] { return guest.State() == RoomClientState::ConnectedToMaster; });
  guest.JoinRoom("r");
  Until([this] { return guest.State() == RoomClientState::Joined; });
  guest.SetRoomProperties({{SeatKey(1), 2}}, {{SeatKey(1), 0}});
  Until([this] { return IntProperty(manager->GetCurrentRoom()->properties, SeatKey(1)) == 2; });
  // Leaving on purpose, unlike a dropped connection, gives up the place, so the master sets the
  // seat back to 0.
  guest.LeaveRoom();
  // The fallback of -1 keeps a missing property from passing as a free seat.
  Until([this] { return IntProperty(manager->GetCurrentRoom()->properties, SeatKey(1), -1) == 0; });
  EXPECT_EQ(IntProperty(manager->GetCurrentRoom()->properties, SeatKey(0)), 1);
  EXPECT_EQ(IntProperty(manager->GetCurrentRoom()->properties, SeatKey(2), -1), 0);
}

TEST_F(MultiplayerManagerTest, ARoomThatCannotBeEnteredSaysSoAndLeavesThePlayerInTheLobby) {
  ASSERT_TRUE(guest.Connect(
      Address(), {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, "guest", "Guest"}));
  Until([this] { return guest.State() == RoomClientState::ConnectedToMaster; });
  // The guest takes the name first, so the manager's attempt to create the same room must fail.
  CreateRoom taken;
  taken.name = "Power Hour-Ann";
  taken.maxPlayers = 2;
  guest.CreateRoom(taken);
  Until([this] { return guest.State() == RoomClientState::Joined; });

  kordo::testing::LogCapture log;
  manager->CreateRoom("Power Hour-Ann", "Power Hour", 6);
  // The last state is already JoinedLobby from the setup. Without first waiting for Joining, the
  // next wait would pass before the attempt had begun.
  Until([this] { return manager->lastState == RoomClientState::Joining; });
  Until([this] { return manager->lastState == RoomClientState::JoinedLobby; });
  EXPECT_FALSE(manager->IsInRoom());
  EXPECT_TRUE(manager->activeRoomName.empty());
  EXPECT_TRUE(log.Contains("The room could not be entered: "));
}

// A connection that drops for a moment while the player waits in the room's lobby comes back
// by itself, to the same place: the same actor, the same seat, the room unchanged for the other.
TEST_F(MultiplayerManagerTest, AShortDropInTheLobbyRejoinsTheSamePlace) {
  auto& constants = world.CreateObject("Constants").AddComponent<Constants>();
  Step();
  manager->CreateRoom("r", "Power Hour", 3);
  Until([this] { return manager->IsInRoom(); });
  Until([this] { return IntProperty(manager->GetCurrentRoom()->properties, SeatKey(0)) == 1; });
  ASSERT_TRUE(guest.Connect(
      Address(), {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, "guest", "Guest"}));
  Until([this] { return guest.State() == RoomClientState::ConnectedToMaster; });
  guest.JoinRoom("r");
  Until([this] { return guest.State() == RoomClientState::Joined; });
  // Copied before the drop, because the manager has no room to ask once the connection is gone.
  const Actor self = manager->GetCurrentRoom()->self;

  // Cuts the connection beneath the manager, which therefore sees a loss and not a wish to leave.
  manager->networkClient->client.Disconnect();
  Until([&constants] { return constants.networkDisconnected; });
  EXPECT_FALSE(manager->IsInRoom());
  // Seen from the guest, the lost player keeps an entry, marked inactive; that is the place it can
  // come back to.
  Until([this, self] {
    const auto* held = guest.Room()->Player(self);
    return held && !held->active;
  });

  // The manager tries again on its own, after a while.
  for (int i = 0; i < 2000 && !manager->IsInRoom(); ++i) {
    service.Pump(1);
    guest.Service();
    Step();
  }
  ASSERT_TRUE(manager->IsInRoom());
  EXPECT_FALSE(constants.networkDisconnected);
  EXPECT_EQ(manager->GetCurrentRoom()->name, "r");
  EXPECT_EQ(manager->GetCurrentRoom()->self, self);
  Until([this, self] {
    const auto* back = guest.Room()->Player(self);
    return back && back->active;
  });
  // Still two players: the return reused the old entry and did not add a third.
  EXPECT_EQ(guest.Room()->players.size(), 2u);
  EXPECT_EQ(IntProperty(manager->GetCurrentRoom()->properties, SeatKey(0)), self);
  EXPECT_EQ(manager->playerSlot, 0);
}

}  // namespace
}  // namespace Zentri

namespace Zentri {
namespace {

TEST(ScorePosition, CountsThePlayersAheadByLiveScore) {
  // Builds a room in which actor numbers start at 1, so the first score belongs to actor 1.
  const auto players = [](std::vector<int> scores) {
    std::vector<platform::rooms::RoomPlayer> room;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      platform::rooms::RoomPlayer player;
      player.actor = static_cast<platform::rooms::Actor>(i + 1);
      player.properties["s"] = scores[i];
      room.push_back(player);
    }
    return room;
  };
  struct Case {
    std::vector<int> scores;
    platform::rooms::Actor self;
    int position;
  };
  // The position is the number of players strictly ahead, counted from 0. Actor 1 with 900 has two
  // players at 1200 ahead, so 2; actor 2 ties with actor 4 at 1200 and is still 0. An actor not in
  // the room gives -1.
  for (const auto& [scores, self, position] : std::vector<Case>{
           {{900, 1200, 400, 1200}, 1, 2},
           {{900, 1200, 400, 1200}, 3, 3},
           {{900, 1200, 400, 1200}, 2, 0},
           {{500}, 1, 0},
           {{500, 700}, 9, -1},
       }) {
    EXPECT_EQ(Multiplayer::ScorePosition(players(scores), self), position) << self;
  }
  // A peer that wrote its score as text counts as none.
  auto room = players({100, 0});
  // Were the text read as a number, 9999 would beat 100 and push the first player to position 1.
  room[1].properties["s"] = std::string("9999");
  EXPECT_EQ(Multiplayer::ScorePosition(room, 1), 0);
}

}  // namespace
}  // namespace Zentri

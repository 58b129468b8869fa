/*
 * Runs a real room service and several clients over the loopback, all in one thread, and checks
 * the rules of lobbies, rooms, properties and events. Nothing moves by itself: a request travels,
 * and its answer arrives, only while the fixture pumps the service and the clients in turn. A test
 * therefore makes a request, pumps with Until for an expected change, or calls Settle when nothing
 * should change. The service reads its time from the fixture's counter, so a test can let a
 * dropped player's place expire without waiting. A raw ENet peer covers messages that RoomClient
 * would not send.
 */
#include "platform/rooms/room_service.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/rooms/enet_link.h"
#include "platform/rooms/room_client.h"

namespace platform::rooms {
namespace {

using namespace std::chrono_literals;

// A service on the loopback and its clients, all pumped from the test's thread. The service's
// clock is the test's, so time-to-live runs out when the test says.
class RoomServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port, which Client then reads back from the service, so
    // parallel runs do not collide.
    std::string error;
    ASSERT_TRUE(service.Listen("127.0.0.1", 0, error)) << error;
  }

  RoomClient& Client(const std::string& user, const std::string& appId = "app",
                     const std::string& version = "1.1") {
    // Clients are held by pointer so that the references handed to a test stay valid while the
    // vector grows.
    auto& client = *clients.emplace_back(std::make_unique<RoomClient>());
    EXPECT_TRUE(client.Connect("127.0.0.1:" + std::to_string(service.Port()),
                               {appId, version, user, "Boxer " + user}));
    return client;
  }

  // Goes through both steps in order: the lobby is joined only after the service has accepted the
  // client.
  RoomClient& InLobby(const std::string& user) {
    auto& client = Client(user);
    Until([&] { return client.State() == RoomClientState::ConnectedToMaster; });
    client.JoinLobby();
    Until([&] { return client.State() == RoomClientState::JoinedLobby; });
    return client;
  }

  void Pump() {
    service.Pump(1);
    for (auto& client : clients) client->Service();
  }

  /// Pumps everyone until the condition holds; fails the test after two seconds.
  void Until(const std::function<bool()>& condition) {
    // This deadline uses the real clock, not the counter the service sees, so moving the counter
    // cannot cause a timeout.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "timed out";
        return;
      }
      Pump();
    }
  }

  // For checks that something did not happen: twenty rounds give a wrong message time to arrive
  // before the test looks.
  void Settle() {
    for (int i = 0; i < 20; ++i) Pump();
  }

  // "secret" is a property of the room but is missing from the last list, so the lobby must not
  // show it. 120000 is how long a dropped player's place is kept, in the units of the fixture's
  // counter.
  static CreateRoom Options(const std::string& name) {
    return {name,
            6,
            120000,
            0,
            {{"workout", std::string("Power Hour")}, {"live", std::string("0")}, {"secret", 7}},
            {"live", "workout"}};
  }

  std::int64_t now = 1000;
  // The service's clock reads the counter declared above it, which is thus initialised first. The
  // clients are declared after the service and so are destroyed before it.
  RoomService service{{"app", "1.1", [this] { return now; }}};
  std::vector<std::unique_ptr<RoomClient>> clients;
};

TEST_F(RoomServiceTest, RefusesAnotherApplicationOrVersion) {
  // Each pair has one wrong part, so the application and the version are shown to be checked
  // separately.
  for (const auto& [appId, version] : {std::pair{"other", "1.1"}, std::pair{"app", "1.0"}}) {
    auto& client = Client("u", appId, version);
    Until([&] { return client.State() == RoomClientState::Disconnected; });
    EXPECT_NE(client.LastError(), "") << appId << " " << version;
  }
}

TEST_F(RoomServiceTest, LobbyListsOnlyTheListedPropertiesOfVisibleRooms) {
  auto& host = InLobby("a");
  auto& guest = InLobby("b");
  host.CreateRoom(Options("Power Hour-Ann"));
  Until([&] { return guest.Rooms().size() == 1; });
  const auto& listed = guest.Rooms()[0];
  EXPECT_EQ(listed.name, "Power Hour-Ann");
  EXPECT_EQ(listed.playerCount, 1);
  EXPECT_EQ(listed.properties,
            (Properties{{"live", std::string("0")}, {"workout", std::string("Power Hour")}}));

  // Only the master may close the room; once it does, the lobby no longer shows it.
  guest.JoinRoom("Power Hour-Ann");
  Until([&] { return guest.State() == RoomClientState::Joined; });
  // The guest is not the master, so this request must have no effect; after Settle the third
  // client still finds the room listed.
  guest.SetRoomFlags(false, false);
  auto& third = InLobby("c");
  Settle();
  EXPECT_EQ(third.Rooms().size(), 1u);
  host.SetRoomFlags(false, false);
  Until([&] { return third.Rooms().empty(); });
  third.JoinRoom("Power Hour-Ann");
  Until([&] { return third.State() == RoomClientState::JoinedLobby; });
  EXPECT_EQ(third.LastError(), "That room is closed.");
}

TEST_F(RoomServiceTest, ActorsMasterAndEvents) {
  auto& a = InLobby("a");
  auto& b = InLobby("b");
  auto& c = InLobby("c");
  a.CreateRoom(Options("r"));
  Until([&] { return a.State() == RoomClientState::Joined; });
  b.JoinRoom("r");
  c.JoinRoom("r");
  // Both conditions are needed, because each client learns of the joins from its own messages and
  // c may lag behind a.
  Until([&] { return a.Room()->players.size() == 3 && c.State() == RoomClientState::Joined; });
  EXPECT_EQ(a.Room()->self, 1);
  EXPECT_EQ(b.Room()->self, 2);
  EXPECT_EQ(c.Room()->self, 3);
  EXPECT_EQ(c.Room()->master, 1);
  EXPECT_EQ(c.Room()->players[1].nickname, "Boxer b");

  std::vector<std::pair<int, Actor>> seenByA, seenByC;
  a.onEvent = [&](const RoomEvent& e) { seenByA.emplace_back(e.code, e.sender); };
  c.onEvent = [&](const RoomEvent& e) { seenByC.emplace_back(e.code, e.sender); };
  // The sender gets its own event back here: a is actor 1, and {1, 1} appears in its list as well
  // as in c's.
  a.RaiseEvent(1, {{"workoutname", std::string("Power Hour")}}, true);
  b.RaiseEvent(kEventPlayerLeft, {}, true);  // the service's own codes are refused
  Until([&] { return seenByC.size() == 1; });
  // The accepted event has arrived by now; the extra rounds give the refused one time to show up
  // if it was let through.
  Settle();
  EXPECT_EQ(seenByA, (std::vector<std::pair<int, Actor>>{{1, 1}}));
  EXPECT_EQ(seenByC, (std::vector<std::pair<int, Actor>>{{1, 1}}));

  // The master leaves: the next in the room takes over, and actor numbers are not reused.
  a.LeaveRoom();
  EXPECT_NE(a.Room(), nullptr);  // until the service confirms
  Until([&] { return c.Room()->master == 2 && c.Room()->players.size() == 2; });
  // The others hear of the departure as an event whose sender is the actor who left.
  EXPECT_EQ(seenByC.back(), (std::pair<int, Actor>{kEventPlayerLeft, 1}));
  EXPECT_EQ(a.Room(), nullptr);
  a.JoinLobby();
  Until([&] { return a.State() == RoomClientState::JoinedLobby; });
  a.JoinRoom("r");
  Until([&] { return a.State() == RoomClientState::Joined; });
  // Numbers 1 to 3 were given out before, so the returning player gets 4 although it was once 1.
  EXPECT_EQ(a.Room()->self, 4);
}

TEST_F(RoomServiceTest, SeatsAreClaimedByCompareAndSetAndPlayersWriteOnlyTheirOwn) {
  auto& a = InLobby("a");
  auto& b = InLobby("b");
  auto options = Options("r");
  options.properties["playerSlot0"] = 0;
  a.CreateRoom(options);
  Until([&] { return a.State() == RoomClientState::Joined; });
  b.JoinRoom("r");
  Until([&] { return b.State() == RoomClientState::Joined; });

  int refused = 0;
  b.onSetFailed = [&](const SetFailed& failed) {
    ++refused;
    EXPECT_EQ(failed.current.at("playerSlot0"), Value{1});
  };
  // The second map holds the values expected before the write. This one finds 0 and stores 1; the
  // next also expects 0, finds 1, and is refused with the current value.
  a.SetRoomProperties({{"playerSlot0", 1}}, {{"playerSlot0", 0}});
  // The first claim must have been handled before b tries, or either of them could win.
  Settle();
  b.SetRoomProperties({{"playerSlot0", 2}}, {{"playerSlot0", 0}});
  Until([&] { return refused == 1; });
  Settle();
  EXPECT_EQ(a.Room()->properties.at("playerSlot0"), Value{1});
  EXPECT_EQ(b.Room()->properties.at("playerSlot0"), Value{1});

  b.SetPlayerProperties({{"s", 120}, {"c", 3.5f}, {"isReady", true}});
  // Waiting for all three properties keeps the lookups below from throwing on a missing key.
  Until([&] { return a.Room()->Player(2)->properties.size() == 3; });
  EXPECT_EQ(a.Room()->Player(2)->properties.at("s"), Value{120});
  EXPECT_EQ(a.Room()->Player(2)->properties.at("c"), Value{3.5f});
}

TEST_F(RoomServiceTest, ADroppedPlayerKeepsItsPlaceForItsTimeToLiveAndOnlyForItself) {
  auto& a = InLobby("a");
  auto& b = InLobby("b");
  a.CreateRoom(Options("r"));
  Until([&] { return a.State() == RoomClientState::Joined; });
  b.JoinRoom("r");
  Until([&] { return a.Room()->players.size() == 2; });
  b.SetPlayerProperties({{"s", 50}});
  Settle();

  // The host drops: its place waits, and the other becomes master.
  a.Disconnect();
  Until([&] { return b.Room()->master == 2 && !b.Room()->Player(1)->active; });
  auto& stranger = InLobby("x");
  stranger.RejoinRoom("r");
  Until([&] { return stranger.State() == RoomClientState::JoinedLobby; });
  EXPECT_EQ(stranger.LastError(), "No place is kept for this player.");

  // Half of the 120000 has passed, so the place must still be there.
  now += 60000;
  // A new connection with the same user id, which is what entitles it to the old place; it gets
  // actor number 1 back.
  auto& back = Client("a");
  Until([&] { return back.State() == RoomClientState::ConnectedToMaster; });
  back.RejoinRoom("r");
  Until([&] { return back.State() == RoomClientState::Joined; });
  EXPECT_EQ(back.Room()->self, 1);
  EXPECT_EQ(back.Room()->Player(2)->properties.at("s"), Value{50});
  Until([&] { return b.Room()->Player(1)->active; });

  // Dropped again and gone for longer than its time-to-live, the place is given up.
  back.Disconnect();
  // The service must have noticed the drop before the counter moves, since the time to live runs
  // from then. The counter goes from 61000 to 181000, exactly the 120000 allowed.
  Until([&] { return !b.Room()->Player(1)->active; });
  now += 120000;
  Until([&] { return b.Room()->players.size() == 1; });
  b.LeaveRoom();
  // With its last player gone, the room itself disappears.
  Until([&] { return service.RoomCount() == 0; });
}

TEST_F(RoomServiceTest, ATakenNameOrAMissingRoomIsRefused) {
  auto& a = InLobby("a");
  a.CreateRoom(Options("r"));
  Until([&] { return a.State() == RoomClientState::Joined; });
  auto& b = InLobby("b");
  b.CreateRoom(Options("r"));
  Until([&] { return b.State() == RoomClientState::JoinedLobby; });
  EXPECT_EQ(b.LastError(), "That room exists already.");
  b.JoinRoom("nowhere");
  // b is in the lobby before and after this refusal, so the test waits for the error text, not for
  // a state.
  Until([&] { return b.LastError() == "That room does not exist."; });
  EXPECT_EQ(b.LastError(), "That room does not exist.");
}

// A peer that sends whatever bytes it is given, as a modified game could.
class RawPeer {
 public:
  // A null address makes a host that only connects outwards, here with one peer and one channel.
  // The connect call merely starts the handshake; Pump must run until `connected` is set.
  explicit RawPeer(std::uint16_t port) {
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    peer_ = enet_host_connect(host_, &address, 1, 0);
  }
  ~RawPeer() { enet_host_destroy(host_); }
  void Send(const Bytes& bytes) { SendTo(peer_, bytes); }
  void Pump() {
    ENetEvent event;
    // A timeout of 0 takes the events that are ready without blocking, as the service runs on this
    // same thread. A received packet belongs to the receiver and must be destroyed.
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    enet_host_flush(host_);
  }
  bool connected = false;

 private:
  ENetHost* host_;
  ENetPeer* peer_;
};

TEST_F(RoomServiceTest, WhatABadPeerSendsIsDroppedAndTheRoomGoesOn) {
  auto& a = InLobby("a");
  a.CreateRoom(Options("r"));
  Until([&] { return a.State() == RoomClientState::Joined; });
  a.SetPlayerProperties({{"s", 10}});
  RawPeer raw(service.Port());
  // The fixture does not know this peer, so the condition itself pumps it each time around.
  Until([&] {
    raw.Pump();
    return raw.connected;
  });
  // Before its hello, and after it: another's properties, the service's own events, the
  // master's flags, a too-long name, garbage and trailing bytes.
  raw.Send(Encode(ClientMessage{JoinRoom{"r", false}}));
  raw.Send(Encode(ClientMessage{Hello{"app", "1.1", "raw", "Raw"}}));
  raw.Send(Encode(ClientMessage{JoinRoom{"r", false}}));
  // Aimed at actor 1, which is a, whose "s" must stay 10.
  raw.Send(Encode(ClientMessage{SetProperties{1, {{"s", 99999}}, {}}}));
  raw.Send(Encode(ClientMessage{RaiseEvent{kEventPlayerJoined, {}, true}}));
  raw.Send(Encode(ClientMessage{SetRoomFlags{false, false}}));
  raw.Send(Encode(ClientMessage{SetNickname{std::string(500, 'x')}}));
  raw.Send({7, 0xff, 0xff, 0xff, 0xff, 0xff});
  // A well-formed change to the peer's own properties, spoiled by one extra byte. If it were
  // accepted, "s" would pass through 5.
  auto trailing = Encode(ClientMessage{SetProperties{2, {{"s", 5}}, {}}});
  trailing.push_back(0);
  raw.Send(trailing);
  // A valid message at the end shows that the bad ones were dropped without the peer being thrown
  // out: "s" must end as 7.
  raw.Send(Encode(ClientMessage{SetProperties{2, {{"s", 7}}, {}}}));
  Until([&] {
    raw.Pump();
    const auto* two = a.Room()->Player(2);
    return two && two->properties.contains("s");
  });
  for (int i = 0; i < 20; ++i) {
    raw.Pump();
    Pump();
  }
  EXPECT_EQ(a.Room()->Player(1)->properties.at("s"), Value{10});
  EXPECT_EQ(a.Room()->Player(2)->properties.at("s"), Value{7});
  EXPECT_EQ(a.Room()->Player(2)->nickname, "Raw");
  EXPECT_TRUE(a.Room()->open);
  auto& b = InLobby("b");
  // The room is still listed, so the peer's attempt to change the master's flags did nothing.
  EXPECT_EQ(b.Rooms().size(), 1u);
}

}  // namespace
}  // namespace platform::rooms

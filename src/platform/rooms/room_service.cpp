/*
 * Keeps the rooms and passes messages between the players in them, over ENet, on the thread that
 * calls Pump. Each Pump handles the events that are due, then expires kept places and empty rooms,
 * sends the lobby a new listing if something changed, and flushes. A received packet is decoded
 * and goes to the On overload for its type, which changes the state in Impl and answers the sender
 * or tells the room. A connection names its room and actor, and the member there points back at
 * the peer; entering, leaving and dropping must keep the two in step.
 */
#include "platform/rooms/room_service.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "platform/log/log.h"
#include "platform/rooms/enet_link.h"
#include "platform/rooms/room_messages.h"

namespace platform::rooms {

namespace {

/// Rooms one service keeps at most; a create beyond is refused.
constexpr std::size_t kMaxRooms = 2000;
/// The longest time-to-live a client may ask for.
constexpr std::uint32_t kMaxTtlMs = 10 * 60 * 1000;

// A place in a room, which can outlast the connection that took it. The drop time has a meaning
// only while the peer is null.
struct Member {
  Actor actor = 0;
  std::string userId;
  std::string nickname;
  Properties properties;
  ENetPeer* peer = nullptr;  // null while dropped
  std::int64_t droppedAt = 0;
};

struct Room {
  std::string name;
  std::uint8_t maxPlayers = 0;
  std::uint32_t playerTtlMs = 0;
  std::uint32_t emptyRoomTtlMs = 0;
  Properties properties;
  std::vector<std::string> listed;
  bool open = true;
  bool visible = true;
  // Only counts up, so a number is not given out twice in a room. It starts at 1 because 0 stands
  // for the room itself, for no master and for nobody to leave out.
  Actor nextActor = 1;
  Actor master = 0;
  std::vector<Member> members;  // in join order
  // When the last connected member went, or -1 while somebody is connected.
  std::int64_t emptySince = -1;

  // The pointer leads into the vector, so it must not be kept across adding or removing a member.
  Member* Find(Actor actor) {
    const auto it = std::ranges::find(members, actor, &Member::actor);
    return it == members.end() ? nullptr : &*it;
  }
  int ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(members, [](auto& m) { return m.peer; }));
  }
};

struct Connection {
  bool welcomed = false;
  bool inLobby = false;
  std::string userId;
  std::string nickname;
  std::string room;  // empty outside a room
  // Left as it was when the room is cleared, so it counts only while the room name is not empty.
  Actor actor = 0;
};

bool Holds(const Properties& table, const std::string& key, const Value& value) {
  const auto it = table.find(key);
  // Expecting monostate means expecting the key to be absent, which lets a client claim a key that
  // nobody has written yet.
  if (std::holds_alternative<std::monostate>(value)) return it == table.end();
  return it != table.end() && it->second == value;
}

/// Applies a write to a table: monostate removes a key. False when the table would hold more
/// keys than a client may have sent in one.
bool Apply(Properties& table, const Properties& changes) {
  // The changes go into a copy, so a refused write leaves the table untouched. The size is checked
  // after all of them: a full table still accepts a write that removes one key and adds another.
  Properties next = table;
  for (const auto& [key, value] : changes) {
    if (std::holds_alternative<std::monostate>(value)) {
      next.erase(key);
    } else {
      next[key] = value;
    }
  }
  if (next.size() > WireLimits::kProperties) return false;
  table = std::move(next);
  return true;
}

RoomPlayer AsPlayer(const Member& member) {
  return {member.actor, member.nickname, member.properties, member.peer != nullptr};
}

}  // namespace

struct RoomService::Impl {
  RoomServiceOptions options;
  ENetHost* host = nullptr;
  std::map<ENetPeer*, Connection> connections;
  // A map keeps references to its rooms valid while others are added or erased; the handlers rely
  // on this when they hold a Room&.
  std::map<std::string, Room> rooms;
  bool lobbyChanged = false;

  std::int64_t Now() const {
    // A clock from the options must count in milliseconds, since its values are compared with the
    // times-to-live.
    if (options.clock) return options.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }

  void Send(ENetPeer* peer, const ServiceMessage& message) { SendTo(peer, Encode(message)); }

  // Encodes once for all receivers and skips dropped members. The default exception, 0, matches
  // nobody, because actors start at 1.
  void ToRoom(Room& room, const ServiceMessage& message, Actor except = 0) {
    const auto bytes = Encode(message);
    for (auto& member : room.members) {
      if (member.peer && member.actor != except) SendTo(member.peer, bytes);
    }
  }

  LobbyList Listing() const {
    LobbyList list;
    for (const auto& [name, room] : rooms) {
      if (!room.visible) continue;
      // Dropped members count too, as their places are still taken: three connected and one
      // dropped show as 4.
      ListedRoom entry{name, static_cast<std::uint8_t>(room.members.size()), room.maxPlayers, {}};
      for (const auto& key : room.listed) {
        const auto it = room.properties.find(key);
        if (it != room.properties.end()) entry.properties.emplace(key, it->second);
      }
      list.rooms.push_back(std::move(entry));
    }
    return list;
  }

  void SendLobby() {
    // Handlers only set the flag, so many changes in one Pump cost one broadcast. Clients inside a
    // room are passed over and get a listing when they leave.
    if (!lobbyChanged) return;
    lobbyChanged = false;
    const auto bytes = Encode(ServiceMessage{Listing()});
    for (auto& [peer, connection] : connections) {
      if (connection.inLobby && connection.room.empty()) SendTo(peer, bytes);
    }
  }

  void PassMaster(Room& room) {
    // A connected master keeps the role. Otherwise it goes to the first connected member in join
    // order: with 1 and 2 dropped and 3 connected, 3 becomes master. With nobody connected it
    // becomes 0, and no message is sent.
    if (room.Find(room.master) && room.Find(room.master)->peer) return;
    const auto next = std::ranges::find_if(room.members, [](auto& m) { return m.peer; });
    const Actor master = next == room.members.end() ? 0 : next->actor;
    if (master == room.master) return;
    room.master = master;
    if (master != 0) ToRoom(room, MasterChanged{master});
  }

  void Remove(Room& room, Actor actor) {
    // The member goes first, so that it is not told of its own leaving and cannot be found as
    // master when the role is passed on.
    std::erase_if(room.members, [actor](auto& m) { return m.actor == actor; });
    ToRoom(room, PlayerLeft{actor});
    PassMaster(room);
    lobbyChanged = true;
  }

  void Enter(ENetPeer* peer, Connection& connection, Room& room, Member& member) {
    connection.room = room.name;
    connection.actor = member.actor;
    // Must be set before the player list is built below, or the newcomer would see itself as
    // inactive.
    member.peer = peer;
    room.emptySince = -1;
    // Nobody else is connected when the master is 0, so the newcomer learns of its role from
    // Joined alone. A former master who comes back while another holds the role does not regain
    // it.
    if (room.master == 0) room.master = member.actor;
    PassMaster(room);
    Joined joined{room.name, member.actor, room.master,     room.maxPlayers,
                  room.open, room.visible, room.properties, {}};
    for (const auto& m : room.members) joined.players.push_back(AsPlayer(m));
    Send(peer, joined);
    lobbyChanged = true;
  }

  void LeaveCurrent(Connection& connection, bool dropped) {
    if (connection.room.empty()) return;
    const auto it = rooms.find(connection.room);
    // Cleared after the lookup that needs the name, and before any early return, so the connection
    // is outside a room whatever follows.
    connection.room.clear();
    if (it == rooms.end()) return;
    Room& room = it->second;
    Member* member = room.Find(connection.actor);
    if (!member) return;
    // Only a lost connection keeps its place, and only in a room with a time-to-live. A player who
    // asks to leave gives it up at once.
    if (dropped && room.playerTtlMs > 0) {
      member->peer = nullptr;
      member->droppedAt = Now();
      ToRoom(room, PlayerActivity{member->actor, false});
      PassMaster(room);
    } else {
      Remove(room, connection.actor);
    }
    // Starts the empty room's time, even if dropped members still hold places in it.
    if (room.ActiveCount() == 0 && room.emptySince < 0) room.emptySince = Now();
  }

  void Handle(ENetPeer* peer, Connection& connection, const ClientMessage& message) {
    // Overload resolution picks the handler, so a new client message type needs its own On before
    // this compiles.
    std::visit([&](const auto& m) { On(peer, connection, m); }, message);
  }

  void On(ENetPeer* peer, Connection& connection, const Hello& hello) {
    if (connection.welcomed) return;
    if (hello.appId != options.appId || hello.appVersion != options.appVersion) {
      Send(peer, Refused{"This game does not match the room service's application or version."});
      // The later form of disconnecting lets the queued refusal go out first.
      enet_peer_disconnect_later(peer, 0);
      return;
    }
    if (hello.userId.empty()) {
      Send(peer, Refused{"A player needs an id."});
      enet_peer_disconnect_later(peer, 0);
      return;
    }
    connection.welcomed = true;
    connection.userId = hello.userId;
    connection.nickname = hello.nickname;
    Send(peer, Welcome{});
  }

  void On(ENetPeer* peer, Connection& connection, const JoinLobby&) {
    connection.inLobby = true;
    if (connection.room.empty()) Send(peer, ServiceMessage{Listing()});
  }

  void On(ENetPeer* peer, Connection& connection, const SetNickname& message) {
    connection.nickname = message.nickname;
    if (Room* room = CurrentRoom(connection)) {
      if (Member* member = room->Find(connection.actor)) member->nickname = message.nickname;
      // The others learn it as a property-less change of that player.
      ToRoom(*room, PropertiesChanged{connection.actor, {}});
    }
    (void)peer;
  }

  void On(ENetPeer* peer, Connection& connection, const CreateRoom& message) {
    if (!connection.room.empty()) return Send(peer, JoinFailed{"Already in a room."});
    if (message.name.empty()) return Send(peer, JoinFailed{"A room needs a name."});
    if (rooms.contains(message.name)) return Send(peer, JoinFailed{"That room exists already."});
    if (rooms.size() >= kMaxRooms) return Send(peer, JoinFailed{"The service is full."});
    if (message.maxPlayers < 1 || message.maxPlayers > WireLimits::kMaxPlayers) {
      return Send(peer, JoinFailed{"A room seats 1 to 16 players."});
    }
    Room room;
    room.name = message.name;
    room.maxPlayers = message.maxPlayers;
    room.playerTtlMs = std::min(message.playerTtlMs, kMaxTtlMs);
    room.emptyRoomTtlMs = std::min(message.emptyRoomTtlMs, kMaxTtlMs);
    // The table starts empty, so a key sent with monostate is simply not stored.
    Apply(room.properties, message.properties);
    room.listed = message.listed;
    // The name was checked above to be free, so the emplace inserts and returns the new room. From
    // here on only the stored one may be used, as the local one has been moved from.
    Room& stored = rooms.emplace(room.name, std::move(room)).first->second;
    Member& member = stored.members.emplace_back(
        Member{stored.nextActor++, connection.userId, connection.nickname, {}, peer, 0});
    Enter(peer, connection, stored, member);
  }

  void On(ENetPeer* peer, Connection& connection, const JoinRoom& message) {
    if (!connection.room.empty()) return Send(peer, JoinFailed{"Already in a room."});
    const auto it = rooms.find(message.name);
    if (it == rooms.end()) return Send(peer, JoinFailed{"That room does not exist."});
    Room& room = it->second;
    // A place is taken back only by the user who held it.
    const auto held = std::ranges::find(room.members, connection.userId, &Member::userId);
    // Looked for before the closed and full checks, so a returning user passes both, with or
    // without the rejoin flag.
    if (held != room.members.end()) {
      if (held->peer && held->peer != peer) {
        if (auto old = connections.find(held->peer); old != connections.end()) {
          // The old connection loses its room now. When its disconnect event arrives, LeaveCurrent
          // finds no room and does not drop the place that the new connection has taken over.
          old->second.room.clear();
        }
        enet_peer_disconnect_later(held->peer, 0);
      }
      // The actor is left out because its member may still point at the old peer; the new one gets
      // the whole room from Enter.
      ToRoom(room, PlayerActivity{held->actor, true}, held->actor);
      Enter(peer, connection, room, *held);
      return;
    }
    if (message.rejoin) return Send(peer, JoinFailed{"No place is kept for this player."});
    if (!room.open) return Send(peer, JoinFailed{"That room is closed."});
    // Kept places count as taken, so a room for four with one player dropped has no seat for a
    // newcomer.
    if (static_cast<int>(room.members.size()) >= room.maxPlayers) {
      return Send(peer, JoinFailed{"That room is full."});
    }
    Member& member = room.members.emplace_back(
        Member{room.nextActor++, connection.userId, connection.nickname, {}, peer, 0});
    ToRoom(room, PlayerJoined{AsPlayer(member)}, member.actor);
    Enter(peer, connection, room, member);
  }

  void On(ENetPeer* peer, Connection& connection, const LeaveRoom&) {
    LeaveCurrent(connection, false);
    Send(peer, LeftRoom{});
    // Listings sent while the player was in the room passed it by, so it gets a current one at
    // once.
    if (connection.inLobby) Send(peer, ServiceMessage{Listing()});
  }

  Room* CurrentRoom(Connection& connection) {
    const auto it = rooms.find(connection.room);
    return connection.room.empty() || it == rooms.end() ? nullptr : &it->second;
  }

  void On(ENetPeer* peer, Connection& connection, const SetProperties& message) {
    Room* room = CurrentRoom(connection);
    if (!room) return;
    // A player writes the room's properties or its own, nobody else's.
    if (message.actor != 0 && message.actor != connection.actor) return;
    // Find cannot return null here: a connection with a room has a member there, since Expire
    // removes only members without a peer.
    Properties& table =
        message.actor == 0 ? room->properties : room->Find(connection.actor)->properties;
    // With no expectations this is true and the write goes ahead. If two players both expect turn
    // 1 and write turn 2, the first succeeds, and the second fails and is told that turn is now 2.
    const bool matches = std::ranges::all_of(message.expected, [&table](const auto& pair) {
      return Holds(table, pair.first, pair.second);
    });
    if (!matches || !Apply(table, message.properties)) {
      SetFailed failed{message.actor, {}};
      // Reports the keys that were to be written, not those in the expectation. A key the table
      // lacks is given a default value.
      for (const auto& [key, value] : message.properties) {
        const auto it = table.find(key);
        failed.current.emplace(key, it == table.end() ? Value{} : it->second);
      }
      return Send(peer, failed);
    }
    // The writer is told as well, and removals travel as the monostate entries it sent.
    ToRoom(*room, PropertiesChanged{message.actor, message.properties});
    if (message.actor == 0 && std::ranges::any_of(message.properties, [room](const auto& pair) {
          return std::ranges::find(room->listed, pair.first) != room->listed.end();
        })) {
      lobbyChanged = true;
    }
  }

  void On(ENetPeer*, Connection& connection, const SetRoomFlags& message) {
    Room* room = CurrentRoom(connection);
    if (!room || room->master != connection.actor) return;
    room->open = message.open;
    room->visible = message.visible;
    lobbyChanged = true;
  }

  void On(ENetPeer*, Connection& connection, const RaiseEvent& message) {
    Room* room = CurrentRoom(connection);
    if (!room || message.code >= 200) return;  // the service's own codes are not for players
    ToRoom(*room, RoomEvent{message.code, connection.actor, message.content},
           message.toSelf ? 0 : connection.actor);
  }

  void Expire() {
    const auto now = Now();
    for (auto it = rooms.begin(); it != rooms.end();) {
      Room& room = it->second;
      std::vector<Actor> expired;
      for (const auto& member : room.members) {
        // The place lasts its full time: dropped at 1000 with 5000 to live, it goes at the first
        // Pump from 6000 on.
        if (!member.peer && now - member.droppedAt >= room.playerTtlMs) {
          expired.push_back(member.actor);
        }
      }
      // Removed in a second pass, because Remove erases from the vector that the loop above walks.
      for (const Actor actor : expired) Remove(room, actor);
      const bool empty = room.ActiveCount() == 0;
      // Both times run from the last drop, and a kept place keeps the room. With 5000 for players
      // and 3000 for the room, it goes at 5000; with 8000 for the room, at 8000.
      if (empty && room.members.empty() && now - room.emptySince >= room.emptyRoomTtlMs) {
        it = rooms.erase(it);
        lobbyChanged = true;
      } else {
        ++it;
      }
    }
  }

  void Event(const ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        SetPeerTimeouts(event.peer);
        // ENet uses its peer slots again, so a new connection must start from a blank entry.
        connections[event.peer] = {};
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (auto it = connections.find(event.peer); it != connections.end()) {
          LeaveCurrent(it->second, true);
          connections.erase(it);
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        const auto message = DecodeClientMessage({event.packet->data, event.packet->dataLength});
        auto it = connections.find(event.peer);
        // Bytes that do not decode are dropped without an answer, and the connection stays.
        if (message && it != connections.end()) {
          // Before its hello a client may only say hello.
          if (it->second.welcomed || std::holds_alternative<Hello>(*message)) {
            Handle(event.peer, it->second, *message);
          }
        }
        // ENet hands a received packet over to the caller, so it is freed on every path, handled
        // or not.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
};

RoomService::RoomService(RoomServiceOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

RoomService::~RoomService() {
  if (impl_->host) {
    // This form raises no disconnect event, so no handler runs and the map does not change during
    // the loop. It has to come before the host is destroyed, which frees the peers.
    for (auto& [peer, connection] : impl_->connections) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(impl_->host);
  }
}

bool RoomService::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  if (!StartEnet()) {
    error = "ENet could not start.";
    return false;
  }
  ENetAddress at{};
  at.port = port;
  if (enet_address_set_host(&at, address.c_str()) != 0) {
    error = "Unknown address " + address + ".";
    return false;
  }
  // One channel keeps the messages of a peer in a single sequence; the zeros set no bandwidth
  // limit.
  impl_->host = enet_host_create(&at, impl_->options.connections, 1, 0, 0);
  if (!impl_->host) {
    error = "Cannot listen on " + address + ":" + std::to_string(port) + ".";
    return false;
  }
  return true;
}

std::uint16_t RoomService::Port() const {
  if (!impl_->host) return 0;
  ENetAddress at{};
  // Asks the socket rather than the options, so the real port is returned even when Listen was
  // given 0 and the system chose one.
  enet_socket_get_address(impl_->host->socket, &at);
  return at.port;
}

void RoomService::Pump(std::uint32_t waitMs) {
  if (!impl_->host) return;
  ENetEvent event;
  int got = enet_host_service(impl_->host, &event, waitMs);
  while (got > 0) {
    impl_->Event(event);
    // Only the first call may wait; the rest take what is already there. Zero (nothing left) or a
    // negative result (an error) ends the loop.
    got = enet_host_service(impl_->host, &event, 0);
  }
  impl_->Expire();
  impl_->SendLobby();
  // Sends what Expire and SendLobby have just queued, which would otherwise wait for the next
  // Pump.
  enet_host_flush(impl_->host);
}

int RoomService::RoomCount() const {
  return static_cast<int>(impl_->rooms.size());
}
int RoomService::ConnectionCount() const {
  return static_cast<int>(impl_->connections.size());
}

}  // namespace platform::rooms

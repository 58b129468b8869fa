/*
 * Keeps one ENet connection to the room service and a local copy of the room this client is in.
 * Requests are sent as messages and mostly just move the state to a waiting value; the answers
 * arrive in Service, which decodes each one and hands it to the matching On overload of Impl,
 * where the copy, the state and the owner's callbacks are updated. Service must therefore be
 * called regularly, and the callbacks run inside it. Properties are the exception to waiting: they
 * are written to the copy first and put right if the service refuses them.
 */
#include "platform/rooms/room_client.h"

#include <enet/enet.h>

#include <algorithm>

#include "platform/log/log.h"
#include "platform/rooms/enet_link.h"

namespace platform::rooms {

namespace {

// Applies a change set in which an empty value means removal: {a: 1, b: 2} merged with {a: empty,
// c: 3} gives {b: 2, c: 3}. Keys that the changes do not name stay as they are.
void Merge(Properties& table, const Properties& changes) {
  for (const auto& [key, value] : changes) {
    if (std::holds_alternative<std::monostate>(value)) {
      table.erase(key);
    } else {
      table[key] = value;
    }
  }
}

}  // namespace

const RoomPlayer* CurrentRoom::Player(Actor actor) const {
  const auto it = std::ranges::find(players, actor, &RoomPlayer::actor);
  return it == players.end() ? nullptr : &*it;
}

RoomPlayer* CurrentRoom::Player(Actor actor) {
  const auto it = std::ranges::find(players, actor, &RoomPlayer::actor);
  return it == players.end() ? nullptr : &*it;
}

struct RoomClient::Impl {
  explicit Impl(RoomClient& client) : owner(client) {}

  // Used to reach the callbacks, so the client must stay at its address for as long as this object
  // lives.
  RoomClient& owner;
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  RoomClientState state = RoomClientState::Disconnected;
  RoomClientIdentity identity;
  std::string server;
  std::string lastError;
  bool lobbyAsked = false;
  std::optional<rooms::CurrentRoom> room;
  std::vector<ListedRoom> rooms;

  void Send(const ClientMessage& message) {
    if (peer) SendTo(peer, Encode(message));
  }

  // Works from any state, also without a host. The last error, server and identity are kept, so
  // the reason can still be read once the state is Disconnected.
  void Close() {
    if (host) {
      // Sent at once, because the host is destroyed next and no later Service could deliver it.
      if (peer) enet_peer_disconnect_now(peer, 0);
      enet_host_destroy(host);
    }
    host = nullptr;
    peer = nullptr;
    state = RoomClientState::Disconnected;
    room.reset();
    rooms.clear();
    lobbyAsked = false;
  }

  void Raise(std::uint8_t code, Actor sender, Properties content = {}) {
    if (owner.onEvent) owner.onEvent(RoomEvent{code, sender, std::move(content)});
  }

  void Changed(Actor actor) {
    if (owner.onPropertiesChanged) owner.onPropertiesChanged(actor);
  }

  void On(Welcome&) { state = RoomClientState::ConnectedToMaster; }
  void On(Refused& m) {
    lastError = m.reason;
    Log::Warning("The room service refused this game: {}", m.reason);
    Close();
  }
  void On(LobbyList& m) {
    rooms = std::move(m.rooms);
    // Only the first list after JoinLobby moves the state; later ones, or one that arrives while
    // joining, just replace the rooms.
    if (lobbyAsked && state == RoomClientState::ConnectedToMaster) {
      state = RoomClientState::JoinedLobby;
    }
  }
  void On(Joined& m) {
    room = rooms::CurrentRoom{m.name,
                              m.self,
                              m.master,
                              m.maxPlayers,
                              m.open,
                              m.visible,
                              std::move(m.properties),
                              std::move(m.players)};
    state = RoomClientState::Joined;
  }
  void On(JoinFailed& m) {
    lastError = m.reason;
    // A failure that arrives when no join is pending records its reason but leaves the state
    // alone.
    if (state == RoomClientState::Joining) {
      state = lobbyAsked ? RoomClientState::JoinedLobby : RoomClientState::ConnectedToMaster;
    }
  }
  void On(LeftRoom&) {
    room.reset();
    // The lobby has to be asked for again after a room; until then a list does not bring back
    // JoinedLobby.
    lobbyAsked = false;
    state = RoomClientState::ConnectedToMaster;
  }
  void On(PlayerJoined& m) {
    // A player already listed is neither added twice nor announced twice.
    if (!room || room->Player(m.player.actor)) return;
    const Actor actor = m.player.actor;
    room->players.push_back(std::move(m.player));
    // Raised after the list has changed, so a handler finds the new player in Room(). In
    // PlayerLeft the player is likewise already gone.
    Raise(kEventPlayerJoined, actor);
  }
  void On(PlayerLeft& m) {
    if (!room) return;
    std::erase_if(room->players, [&m](auto& p) { return p.actor == m.actor; });
    Raise(kEventPlayerLeft, m.actor);
  }
  void On(PlayerActivity& m) {
    if (!room) return;
    if (auto* player = room->Player(m.actor)) player->active = m.active;
  }
  void On(PropertiesChanged& m) {
    if (!room) return;
    // Actor 0 stands for the room itself, other numbers for a player.
    if (m.actor == 0) {
      Merge(room->properties, m.properties);
    } else if (auto* player = room->Player(m.actor)) {
      Merge(player->properties, m.properties);
    }
    Changed(m.actor);
  }
  void On(SetFailed& m) {
    if (!room) return;
    // What is held wins over what this client wrote ahead.
    if (m.actor == 0) {
      // If this client wrote {score: 5} ahead and the service still holds 3, `current` brings
      // score back to 3. A key the service does not hold is removed only if `current` names it
      // with an empty value.
      Merge(room->properties, m.current);
    } else if (auto* player = room->Player(m.actor)) {
      Merge(player->properties, m.current);
    }
    if (owner.onSetFailed) owner.onSetFailed(m);
  }
  void On(MasterChanged& m) {
    if (room) room->master = m.master;
  }
  void On(RoomEvent& m) {
    if (room) Raise(m.code, m.sender, std::move(m.content));
  }
};

RoomClient::RoomClient() : impl_(std::make_unique<Impl>(*this)) {}

RoomClient::~RoomClient() {
  impl_->Close();
}

// True means only that the attempt has begun; the handshake and the Hello that follows it need
// calls to Service. Fails without touching the connection unless the state is Disconnected.
bool RoomClient::Connect(const std::string& server, const RoomClientIdentity& identity) {
  if (impl_->state != RoomClientState::Disconnected || !StartEnet()) return false;
  std::string hostName;
  ENetAddress address{};
  if (!SplitAddress(server, hostName, address.port) ||
      enet_address_set_host(&address, hostName.c_str()) != 0) {
    impl_->lastError = "Not an address: " + server;
    return false;
  }
  // No address to listen on, one peer, one channel, and no bandwidth limits.
  impl_->host = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!impl_->host) return false;
  impl_->peer = enet_host_connect(impl_->host, &address, 1, 0);
  if (!impl_->peer) {
    impl_->Close();
    return false;
  }
  SetPeerTimeouts(impl_->peer);
  impl_->identity = identity;
  impl_->server = server;
  impl_->lastError.clear();
  impl_->state = RoomClientState::Connecting;
  return true;
}

void RoomClient::Disconnect() {
  impl_->Close();
}

void RoomClient::Service() {
  auto& d = *impl_;
  if (!d.host) return;
  ENetEvent event;
  // A time-out of 0 takes what is waiting without blocking. The host is checked on each turn, and
  // again before the flush, because a refusal or a callback that disconnects destroys it in the
  // middle of the loop.
  while (d.host && enet_host_service(d.host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        d.Send(
            Hello{d.identity.appId, d.identity.appVersion, d.identity.userId, d.identity.nickname});
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (d.lastError.empty()) d.lastError = "The room service is gone.";
        // ENet has already reset this peer, so Close must not disconnect it again.
        d.peer = nullptr;
        d.Close();
        return;
      case ENET_EVENT_TYPE_RECEIVE: {
        auto message = DecodeServiceMessage({event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        if (!message) {
          Log::Warning("A room message that does not read was dropped.");
          break;
        }
        // Every message type the variant can hold needs an On overload, or this does not compile.
        std::visit([&d](auto& m) { d.On(m); }, *message);
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  if (d.host) enet_host_flush(d.host);
}

RoomClientState RoomClient::State() const {
  return impl_->state;
}
const std::string& RoomClient::LastError() const {
  return impl_->lastError;
}
const std::string& RoomClient::Server() const {
  return impl_->server;
}

void RoomClient::JoinLobby() {
  // The state changes when the lobby list arrives, not here.
  impl_->lobbyAsked = true;
  impl_->Send(rooms::JoinLobby{});
}

void RoomClient::SetNickname(const std::string& nickname) {
  // Hello is built from this identity, so a name set while still connecting goes out with it,
  // although the message below cannot be sent yet.
  impl_->identity.nickname = nickname;
  if (auto* room = impl_->room ? &*impl_->room : nullptr) {
    if (auto* self = room->Player(room->self)) self->nickname = nickname;
  }
  impl_->Send(rooms::SetNickname{nickname});
}

void RoomClient::CreateRoom(const rooms::CreateRoom& options) {
  impl_->state = RoomClientState::Joining;
  impl_->Send(options);
}

void RoomClient::JoinRoom(const std::string& name) {
  impl_->state = RoomClientState::Joining;
  impl_->Send(rooms::JoinRoom{name, false});
}

void RoomClient::RejoinRoom(const std::string& name) {
  impl_->state = RoomClientState::Joining;
  impl_->Send(rooms::JoinRoom{name, true});
}

// The room stays readable, and messages about it are still applied, until the service answers with
// LeftRoom.
void RoomClient::LeaveRoom() {
  if (!impl_->room) return;
  impl_->state = RoomClientState::Leaving;
  impl_->Send(rooms::LeaveRoom{});
}

// Null outside a room. The pointer leads into the client's own copy, so fetch it again after
// Service or Disconnect rather than keep it.
const rooms::CurrentRoom* RoomClient::Room() const {
  return impl_->room ? &*impl_->room : nullptr;
}

const std::vector<ListedRoom>& RoomClient::Rooms() const {
  return impl_->rooms;
}

void RoomClient::SetRoomProperties(const Properties& properties, const Properties& expected) {
  if (!impl_->room) return;
  // Written ahead of the answer, so a read right after this sees the new values.
  // onPropertiesChanged is not called here, only when the service reports a change.
  Merge(impl_->room->properties, properties);
  impl_->Send(SetProperties{0, properties, expected});
}

void RoomClient::SetPlayerProperties(const Properties& properties, const Properties& expected) {
  auto* room = impl_->room ? &*impl_->room : nullptr;
  if (!room) return;
  if (auto* self = room->Player(room->self)) Merge(self->properties, properties);
  impl_->Send(SetProperties{room->self, properties, expected});
}

void RoomClient::SetRoomFlags(bool open, bool visible) {
  if (!impl_->room) return;
  impl_->room->open = open;
  impl_->room->visible = visible;
  impl_->Send(rooms::SetRoomFlags{open, visible});
}

// Nothing is raised locally, even with `toSelf`: the flag travels to the service, and onEvent runs
// only for events that come back through Service.
void RoomClient::RaiseEvent(std::uint8_t code, const Properties& content, bool toSelf) {
  if (!impl_->room) return;
  impl_->Send(rooms::RaiseEvent{code, content, toSelf});
}

}  // namespace platform::rooms

// What a room client and the room service say to each other. One message is one ENet packet:
// a kind byte, then the fields in the order they are declared here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/rooms/room_wire.h"

namespace platform::rooms {

/// An actor number: a player's place in one room, from 1, never reused in that room.
using Actor = std::int32_t;

/// Event codes the service raises itself.
inline constexpr std::uint8_t kEventPlayerJoined = 255;
inline constexpr std::uint8_t kEventPlayerLeft = 254;

// From a client.

struct Hello {
  std::string appId;
  std::string appVersion;
  /// Who the player is across connections; only the same user may rejoin a place.
  std::string userId;
  std::string nickname;
  bool operator==(const Hello&) const = default;
};
struct JoinLobby {
  bool operator==(const JoinLobby&) const = default;
};
struct CreateRoom {
  std::string name;
  std::uint8_t maxPlayers = 0;
  std::uint32_t playerTtlMs = 0;
  std::uint32_t emptyRoomTtlMs = 0;
  Properties properties;
  /// The keys of `properties` that the lobby shows.
  std::vector<std::string> listed;
  bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
  std::string name;
  bool rejoin = false;
  bool operator==(const JoinRoom&) const = default;
};
struct LeaveRoom {
  bool operator==(const LeaveRoom&) const = default;
};
/// Writes room properties (actor 0) or the sender's own player properties. When `expected` is
/// not empty every key in it must hold that value first (absent for monostate), or nothing is
/// written.
struct SetProperties {
  Actor actor = 0;
  Properties properties;
  Properties expected;
  bool operator==(const SetProperties&) const = default;
};
struct SetNickname {
  std::string nickname;
  bool operator==(const SetNickname&) const = default;
};
/// The master client closes the room (nobody can join) and hides it from the lobby.
struct SetRoomFlags {
  bool open = true;
  bool visible = true;
  bool operator==(const SetRoomFlags&) const = default;
};
struct RaiseEvent {
  std::uint8_t code = 0;
  Properties content;
  bool toSelf = false;
  bool operator==(const RaiseEvent&) const = default;
};

using ClientMessage = std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, SetProperties,
                                   SetNickname, SetRoomFlags, RaiseEvent>;

// From the service.

struct Welcome {
  bool operator==(const Welcome&) const = default;
};
/// The service will not speak with this client (wrong application or version); it disconnects.
struct Refused {
  std::string reason;
  bool operator==(const Refused&) const = default;
};
struct ListedRoom {
  std::string name;
  std::uint8_t playerCount = 0;
  std::uint8_t maxPlayers = 0;
  Properties properties;
  bool operator==(const ListedRoom&) const = default;
};
struct LobbyList {
  std::vector<ListedRoom> rooms;
  bool operator==(const LobbyList&) const = default;
};
struct RoomPlayer {
  Actor actor = 0;
  std::string nickname;
  Properties properties;
  bool active = true;
  bool operator==(const RoomPlayer&) const = default;
};
struct Joined {
  std::string name;
  Actor self = 0;
  Actor master = 0;
  std::uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Properties properties;
  std::vector<RoomPlayer> players;
  bool operator==(const Joined&) const = default;
};
struct JoinFailed {
  std::string reason;
  bool operator==(const JoinFailed&) const = default;
};
struct LeftRoom {
  bool operator==(const LeftRoom&) const = default;
};
struct PlayerJoined {
  RoomPlayer player;
  bool operator==(const PlayerJoined&) const = default;
};
struct PlayerLeft {
  Actor actor = 0;
  bool operator==(const PlayerLeft&) const = default;
};
/// A player dropped (inactive, keeping its place for the time-to-live) or came back.
struct PlayerActivity {
  Actor actor = 0;
  bool active = true;
  bool operator==(const PlayerActivity&) const = default;
};
struct PropertiesChanged {
  Actor actor = 0;  // 0: the room's
  Properties properties;
  bool operator==(const PropertiesChanged&) const = default;
};
struct SetFailed {
  Actor actor = 0;
  /// The values now held for the keys that were asked for.
  Properties current;
  bool operator==(const SetFailed&) const = default;
};
struct MasterChanged {
  Actor master = 0;
  bool operator==(const MasterChanged&) const = default;
};
struct RoomEvent {
  std::uint8_t code = 0;
  Actor sender = 0;
  Properties content;
  bool operator==(const RoomEvent&) const = default;
};

using ServiceMessage = std::variant<Welcome, Refused, LobbyList, Joined, JoinFailed, LeftRoom,
                                    PlayerJoined, PlayerLeft, PlayerActivity, PropertiesChanged,
                                    SetFailed, MasterChanged, RoomEvent>;

Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServiceMessage& message);
/// None for bytes that are not exactly one well-formed message within the limits.
std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
std::optional<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes);

}  // namespace platform::rooms

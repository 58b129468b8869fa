// A client of the room service. It connects with its application id and version, lists the
// lobby's rooms, creates, joins, leaves and rejoins a room, and reads and writes the room's and
// its own properties. Nothing waits: `Service` sends and receives what is due and runs the
// callbacks, on the thread that calls it, once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/room_messages.h"

namespace platform::rooms {

enum class RoomClientState {
  Disconnected,
  Connecting,
  ConnectedToMaster,
  JoinedLobby,
  Joining,
  Joined,
  Leaving,
};

struct RoomClientIdentity {
  std::string appId;
  std::string appVersion;
  std::string userId;
  std::string nickname;
};

/// The room this client is in, as the service last told it.
struct CurrentRoom {
  std::string name;
  Actor self = 0;
  Actor master = 0;
  std::uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Properties properties;
  /// Every player holding a place, dropped ones included, in the order they came.
  std::vector<RoomPlayer> players;

  const RoomPlayer* Player(Actor actor) const;
  RoomPlayer* Player(Actor actor);
};

class RoomClient {
 public:
  RoomClient();
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  /// Starts connecting to "ADDRESS:PORT". False, and nothing changes, for an address that does
  /// not resolve or while already connected.
  bool Connect(const std::string& server, const RoomClientIdentity& identity);
  /// Leaves at once; the state becomes Disconnected without a callback.
  void Disconnect();
  /// Sends what is queued, handles what arrived and runs the callbacks.
  void Service();

  RoomClientState State() const;
  /// Why the service refused or dropped this client, or why a join failed; empty otherwise.
  const std::string& LastError() const;
  const std::string& Server() const;

  void JoinLobby();
  void SetNickname(const std::string& nickname);
  void CreateRoom(const rooms::CreateRoom& options);
  void JoinRoom(const std::string& name);
  /// Takes back the place this user held in the room, within its time-to-live.
  void RejoinRoom(const std::string& name);
  void LeaveRoom();

  /// The room (or null), with this client's own writes applied as soon as they are asked for.
  const rooms::CurrentRoom* Room() const;
  const std::vector<ListedRoom>& Rooms() const;

  /// Writes the room's properties; with `expected`, only where each of its keys holds that value
  /// (compare-and-set). A refused write calls onSetFailed with what is held.
  void SetRoomProperties(const Properties& properties, const Properties& expected = {});
  void SetPlayerProperties(const Properties& properties, const Properties& expected = {});
  /// The master client only; the service ignores anyone else.
  void SetRoomFlags(bool open, bool visible);
  void RaiseEvent(std::uint8_t code, const Properties& content, bool toSelf);

  /// A player joined (kEventPlayerJoined), left (kEventPlayerLeft) or a player raised an event;
  /// the service's two carry the actor as `sender`.
  std::function<void(const RoomEvent&)> onEvent;
  std::function<void(const SetFailed&)> onSetFailed;
  /// Properties changed: actor 0 for the room's.
  std::function<void(Actor actor)> onPropertiesChanged;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::rooms

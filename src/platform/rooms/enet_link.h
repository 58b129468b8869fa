// What the room client and service share of ENet: one start per process, the packets they send
// (reliable, on channel 0) and the time-outs after which a silent peer counts as gone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rooms/room_wire.h"

struct _ENetPeer;
struct _ENetPacket;

namespace platform::rooms {

/// Starts ENet once for the process; false when it cannot start.
bool StartEnet();

/// Queues one reliable message to the peer; sent at the host's next service or flush.
void SendTo(_ENetPeer* peer, const Bytes& message);

/// A peer that stays silent for this long is dropped; short enough that a player who vanished
/// does not hold up a room for long, long enough for a hitch in a headset's frame.
inline constexpr std::uint32_t kPeerTimeoutMinimumMs = 2000;
inline constexpr std::uint32_t kPeerTimeoutMaximumMs = 5000;
void SetPeerTimeouts(_ENetPeer* peer);

/// "ADDRESS:PORT" split; false for text that is not that (the port 1 to 65535).
bool SplitAddress(const std::string& text, std::string& host, std::uint16_t& port);

}  // namespace platform::rooms

/*
 * Starts ENet, queues reliable packets, sets peer time-outs and parses the addresses to connect
 * to.
 */
#include "platform/rooms/enet_link.h"

#include <enet/enet.h>

#include <charconv>
#include <cstdlib>
#include <mutex>

namespace platform::rooms {

bool StartEnet() {
  static std::once_flag once;
  static bool started = false;
  // The outcome of the first call is kept: a failed start is not tried again.
  std::call_once(once, [] {
    started = enet_initialize() == 0;
    if (started) std::atexit(enet_deinitialize);
  });
  return started;
}

void SendTo(ENetPeer* peer, const Bytes& message) {
  if (peer == nullptr) return;
  ENetPacket* packet =
      enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet once it is queued; when the peer cannot take it, it is still ours to
  // free.
  if (packet != nullptr && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void SetPeerTimeouts(ENetPeer* peer) {
  enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, kPeerTimeoutMinimumMs, kPeerTimeoutMaximumMs);
}

bool SplitAddress(const std::string& text, std::string& host, std::uint16_t& port) {
  // The last colon splits, so "::1:7777" gives host "::1" and port 7777. A refused text such as
  // "host:70000" leaves both outputs untouched.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  unsigned value = 0;
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || at != end || begin == end || value == 0 || value > 65535) {
    return false;
  }
  host = text.substr(0, colon);
  port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace platform::rooms

/*
 * Carries scores from clients to a server over ENet and announces the server by UDP. The server
 * takes a port of its range, and its Pump decodes the packets that arrived and passes the good
 * ones to onScore. A client holds one connection, which counts as made only once its Pump has seen
 * the connect event. The broadcaster and the listener use plain non-blocking sockets apart from
 * ENet and leave the text of an announcement to their callers.
 */
#include "platform/arcade/arcade_network.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/log/log.h"
#include "platform/rooms/enet_link.h"

namespace platform::arcade {

// Keeps the ENet types out of the header.
struct ArcadeServer::Impl {
  ENetHost* host = nullptr;
};

ArcadeServer::ArcadeServer() : impl_(std::make_unique<Impl>()) {}

ArcadeServer::~ArcadeServer() {
  if (impl_->host) enet_host_destroy(impl_->host);
}

int ArcadeServer::Listen() {
  if (!rooms::StartEnet()) return -1;
  // A port in use makes enet_host_create fail and the next one is tried: with 10000 and 10001
  // taken the server ends on 10002. A server that already listens skips the loop and returns its
  // port again.
  for (int port = kFirstPort; port <= kLastPort && !impl_->host; ++port) {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = static_cast<std::uint16_t>(port);
    // At most 64 peers, one channel, and no bandwidth limit either way.
    impl_->host = enet_host_create(&address, 64, 1, 0, 0);
    if (impl_->host) port_ = port;
  }
  return port_;
}

void ArcadeServer::Pump() {
  if (!impl_->host) return;
  ENetEvent event;
  // A timeout of 0 returns at once, so this takes what has arrived and never holds up the frame to
  // wait.
  while (enet_host_service(impl_->host, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) rooms::SetPeerTimeouts(event.peer);
    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
    const auto message = DecodeNewScore({event.packet->data, event.packet->dataLength});
    // A received packet is the receiver's to destroy. The decoded message owns its text, so the
    // packet can go before the callback runs.
    enet_packet_destroy(event.packet);
    if (!message) {
      Log::Warning("An arcade message that does not read was dropped.");
      continue;
    }
    if (onScore) onScore(*message);
  }
}

struct ArcadeClient::Impl {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false;

  // The peer lives inside the host and is gone with it, so both pointers are cleared together. The
  // server is not told and finds out by its timeout.
  void Close() {
    if (host) enet_host_destroy(host);
    host = nullptr;
    peer = nullptr;
    connected = false;
  }
};

ArcadeClient::ArcadeClient() : impl_(std::make_unique<Impl>()) {}

ArcadeClient::~ArcadeClient() {
  impl_->Close();
}

bool ArcadeClient::Connect(const std::string& address, int port) {
  if (!rooms::StartEnet()) return false;
  // From here on an earlier connection is gone, even when the new address does not resolve.
  impl_->Close();
  ENetAddress to{};
  if (enet_address_set_host(&to, address.c_str()) != 0) return false;
  to.port = static_cast<std::uint16_t>(port);
  impl_->host = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!impl_->host) return false;
  // This only begins the handshake. Connect returns true at that point, and the outcome comes
  // later through Pump.
  impl_->peer = enet_host_connect(impl_->host, &to, 1, 0);
  if (!impl_->peer) {
    impl_->Close();
    return false;
  }
  rooms::SetPeerTimeouts(impl_->peer);
  return true;
}

bool ArcadeClient::IsConnected() const {
  return impl_->connected;
}

void ArcadeClient::Send(const NewScoreMessage& message) {
  // A score sent before the connection is made is dropped, not kept for later.
  if (impl_->connected) rooms::SendTo(impl_->peer, EncodeNewScore(message));
  // Sends what is queued now and not at the next Pump.
  if (impl_->host) enet_host_flush(impl_->host);
}

void ArcadeClient::Pump() {
  if (!impl_->host) return;
  ENetEvent event;
  // The host is tested on each round because a disconnect closes it inside the loop.
  while (impl_->host && enet_host_service(impl_->host, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      impl_->connected = true;
      if (onConnect) onConnect();
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      impl_->peer = nullptr;
      // Closed before the callback, so that onDisconnect can call Connect; closing afterwards
      // would destroy the new connection.
      impl_->Close();
      if (onDisconnect) onDisconnect();
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // The client reads no messages, but the packet still has to be freed.
      enet_packet_destroy(event.packet);
    }
  }
}

DiscoveryBroadcaster::DiscoveryBroadcaster(std::uint16_t port) : port_(port) {
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Without this option the system refuses to send to the broadcast address.
  if (socket_ >= 0) ::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
}

DiscoveryBroadcaster::~DiscoveryBroadcaster() {
  if (socket_ >= 0) ::close(socket_);
}

void DiscoveryBroadcaster::Broadcast(const std::string& data) {
  if (socket_ < 0) return;
  // The broadcast reaches the venue's network; the loopback copy, this machine's own players.
  for (const auto target : {INADDR_BROADCAST, INADDR_LOOPBACK}) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port_);
    to.sin_addr.s_addr = htonl(target);
    ::sendto(socket_, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
  }
}

DiscoveryListener::DiscoveryListener(std::uint16_t port) {
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  // Both options must be set before bind, since they let a second listener on this machine take
  // the same port.
  const int on = 1;
  ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  ::setsockopt(socket_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  at.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&at), sizeof(at)) != 0) {
    ::close(socket_);
    // Makes Ok false and keeps the destructor from closing the descriptor again.
    socket_ = -1;
  }
}

DiscoveryListener::~DiscoveryListener() {
  if (socket_ >= 0) ::close(socket_);
}

void DiscoveryListener::Pump(
    const std::function<void(const std::string& from, const std::string& data)>& heard) {
  if (socket_ < 0) return;
  // An announcement is a few bytes; anything longer is not one and is cut short.
  std::array<char, 128> buffer{};
  // At most 64 datagrams a call, so a flood cannot hold the frame; the rest wait in the socket.
  for (int i = 0; i < 64; ++i) {
    sockaddr_in from{};
    // recvfrom overwrites the length, so it is set afresh for each datagram.
    socklen_t length = sizeof(from);
    const auto got = ::recvfrom(socket_, buffer.data(), buffer.size(), 0,
                                reinterpret_cast<sockaddr*>(&from), &length);
    // Usually this means that nothing is left to read; a real error ends the call in the same way.
    if (got < 0) return;
    std::array<char, INET_ADDRSTRLEN> address{};
    ::inet_ntop(AF_INET, &from.sin_addr, address.data(), address.size());
    // The buffer has no terminating zero, so the text is cut by the count. An empty datagram is
    // handed on as empty text.
    heard(address.data(), std::string(buffer.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace platform::arcade

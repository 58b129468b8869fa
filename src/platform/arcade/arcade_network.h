// The arcade's local-network messaging: a server that listens on the first free port of its
// range and hands out the scores it receives, a client that sends them, and the discovery that
// announces the server by UDP broadcast. Nothing waits: each is pumped once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/arcade/arcade_messages.h"

namespace platform::arcade {

class ArcadeServer {
 public:
  ArcadeServer();
  ~ArcadeServer();
  /// Listens on the first free port from kFirstPort to kLastPort; -1 when none is free.
  int Listen();
  int Port() const { return port_; }
  void Pump();
  std::function<void(const NewScoreMessage&)> onScore;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = -1;
};

class ArcadeClient {
 public:
  ArcadeClient();
  ~ArcadeClient();
  /// False for an address that does not resolve.
  bool Connect(const std::string& address, int port);
  bool IsConnected() const;
  void Send(const NewScoreMessage& message);
  void Pump();
  std::function<void()> onConnect;
  std::function<void()> onDisconnect;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Sends the announcement to the broadcast address and to this machine, once a call.
class DiscoveryBroadcaster {
 public:
  explicit DiscoveryBroadcaster(std::uint16_t port = kDiscoveryPort);
  ~DiscoveryBroadcaster();
  void Broadcast(const std::string& data);

 private:
  int socket_ = -1;
  std::uint16_t port_;
};

/// Hears announcements; several listeners may share the port on one machine.
class DiscoveryListener {
 public:
  explicit DiscoveryListener(std::uint16_t port = kDiscoveryPort);
  ~DiscoveryListener();
  bool Ok() const { return socket_ >= 0; }
  /// Hands each datagram that arrived, with the sender's address, to `heard`.
  void Pump(const std::function<void(const std::string& from, const std::string& data)>& heard);

 private:
  int socket_ = -1;
};

}  // namespace platform::arcade

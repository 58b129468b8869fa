// The room service: a lobby of rooms that clients of one application and version create, list,
// join, leave and rejoin, with actor numbers, a master client that passes on, room and player
// properties with compare-and-set, and reliable events between the players of a room. It runs
// over ENet on one thread, the one that pumps it; `kordo-rooms` runs it alone, and a game
// without a room server runs it inside itself on the loopback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::rooms {

struct RoomServiceOptions {
  std::string appId;
  std::string appVersion;
  /// Milliseconds on a steady clock; the time-to-live of dropped players and empty rooms runs
  /// on it. The steady clock of the machine when empty.
  std::function<std::int64_t()> clock;
  /// How many connections it takes at once. Every pump visits each of them, so a service for
  /// a few players on one machine keeps this small.
  std::size_t connections = 4095;
};

class RoomService {
 public:
  explicit RoomService(RoomServiceOptions options);
  ~RoomService();
  RoomService(const RoomService&) = delete;
  RoomService& operator=(const RoomService&) = delete;

  /// Listens on the address (a name or dotted address; "0.0.0.0" for every interface) and port
  /// (0: one the system picks). False, with the reason, when it cannot.
  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const;

  /// Handles what has arrived, waiting up to `waitMs` for the first packet, expires dropped
  /// players and empty rooms, and sends what that caused.
  void Pump(std::uint32_t waitMs = 0);

  int RoomCount() const;
  int ConnectionCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::rooms

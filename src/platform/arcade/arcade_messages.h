// What the arcade scoreboard's headsets and its server say: the server's announcement of its
// port, broadcast on the local network, and a player's score (message 48). Both are read with
// every length and range checked, and a message that breaks one is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/rooms/room_wire.h"

namespace platform::arcade {

inline constexpr std::string_view kDiscoveryIdentifier = "KordoArcade:";
inline constexpr int kFirstPort = 10000;
inline constexpr int kLastPort = 10099;
/// The port the announcements are broadcast to.
inline constexpr std::uint16_t kDiscoveryPort = 47777;
inline constexpr std::uint16_t kNewScoreEntry = 48;
inline constexpr std::size_t kMaxPlayerId = 64;

struct NewScoreMessage {
  std::string playerId;
  std::uint32_t score = 0;
  bool operator==(const NewScoreMessage&) const = default;
};

rooms::Bytes EncodeNewScore(const NewScoreMessage& message);
std::optional<NewScoreMessage> DecodeNewScore(std::span<const std::uint8_t> bytes);

std::string DiscoveryData(int port);
/// The port of an announcement: it begins with the identifier and names a port of the server's
/// range; none otherwise.
std::optional<int> ParseDiscovery(std::string_view data);

}  // namespace platform::arcade

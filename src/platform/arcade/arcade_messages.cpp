/*
 * Writes and reads a score as a binary record with its type in front, and an announcement as an
 * identifier followed by a port in decimal. Each reader expects the layout its writer makes and
 * returns nothing for other input.
 */
#include "platform/arcade/arcade_messages.h"

#include <charconv>

namespace platform::arcade {

rooms::Bytes EncodeNewScore(const NewScoreMessage& message) {
  rooms::WireWriter writer;
  // Low byte first: type 48 goes out as 0x30, 0x00, and DecodeNewScore puts it together in that
  // order.
  writer.U8(kNewScoreEntry & 0xff);
  writer.U8(kNewScoreEntry >> 8);
  writer.Text(message.playerId);
  writer.VarU32(message.score);
  return writer.Take();
}

std::optional<NewScoreMessage> DecodeNewScore(std::span<const std::uint8_t> bytes) {
  rooms::WireReader reader(bytes);
  const std::uint16_t type = reader.U8() | static_cast<std::uint16_t>(reader.U8() << 8);
  NewScoreMessage message;
  message.playerId = reader.Text(kMaxPlayerId);
  message.score = reader.VarU32();
  if (type != kNewScoreEntry || !reader.AtEnd()) return std::nullopt;
  return message;
}

std::string DiscoveryData(int port) {
  return std::string(kDiscoveryIdentifier) + std::to_string(port);
}

std::optional<int> ParseDiscovery(std::string_view data) {
  if (!data.starts_with(kDiscoveryIdentifier)) return std::nullopt;
  const auto digits = data.substr(kDiscoveryIdentifier.size());
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // from_chars stops at the first character that is no digit, so "10005x" is refused by the test
  // of the end, and "10100" by the range.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
      port < kFirstPort || port > kLastPort) {
    return std::nullopt;
  }
  return port;
}

}  // namespace platform::arcade

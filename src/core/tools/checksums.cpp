/*
 * Checksums of text and of raw bytes, worked out by the platform's digest functions. Text for
 * CRC-32 first goes through ToAscii, while the byte overloads and MD5 hand their input on
 * unchanged, so text outside ASCII gives a different CRC-32 by each route.
 */
#include "core/tools/checksums.h"

#include "platform/digest/digest.h"

namespace Zentri::Utility {

std::string Crc32::ToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // A stray continuation byte such as 0x80 falls through to length 1.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t used = 1;
    // Stops at the end of the text or at the first byte that is no continuation, so a broken
    // sequence never swallows the next character: C3 A9 gives "?", C3 41 gives "?A".
    while (used < length && i + used < text.size() &&
           (static_cast<unsigned char>(text[i + used]) & 0xC0) == 0x80) {
      ++used;
    }
    out += '?';
    i += used;
  }
  return out;
}

std::uint32_t Crc32::ComputeChecksum(std::string_view text) {
  const auto ascii = ToAscii(text);
  return platform::Crc32(ascii);
}

std::uint32_t Crc32::ComputeChecksum(std::span<const std::uint8_t> bytes) const {
  return platform::Crc32(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::array<std::uint8_t, 4> Crc32::ComputeChecksumBytes(std::span<const std::uint8_t> bytes) const {
  const auto crc = ComputeChecksum(bytes);
  return {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
          static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)};
}

std::string MD5::Md5Sum(std::string_view strToEncrypt) {
  return platform::Md5Hex(strToEncrypt);
}

}  // namespace Zentri::Utility

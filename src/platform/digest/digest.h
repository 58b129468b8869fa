// Digests and checksums of bytes: SHA-1 (device and account identities), MD5 (the identity of an
// analysed track) and CRC-32 (whether a fetched feed differs from the cached one).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

using Sha1Digest = std::array<std::uint8_t, 20>;
using Md5Digest = std::array<std::uint8_t, 16>;

Sha1Digest Sha1(std::string_view bytes);
Md5Digest Md5(std::string_view bytes);

/// Two lower-case hexadecimal digits per byte, in order.
std::string ToHex(std::span<const std::uint8_t> bytes);

inline std::string Sha1Hex(std::string_view bytes) {
  return ToHex(Sha1(bytes));
}
inline std::string Md5Hex(std::string_view bytes) {
  return ToHex(Md5(bytes));
}

/// The common CRC-32 (reflected polynomial 0xEDB88320, all-ones start and final inversion).
std::uint32_t Crc32(std::string_view bytes);

}  // namespace platform

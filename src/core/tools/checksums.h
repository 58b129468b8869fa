// Checksums of texts and bytes: CRC-32 tells a fetched news feed from the cached one, MD5 gives an
// analysed track its identity.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zentri::Utility {

class Crc32 {
 public:
  /// Of the text as ASCII: every character above 127 counts as "?".
  static std::uint32_t ComputeChecksum(std::string_view text);
  std::uint32_t ComputeChecksum(std::span<const std::uint8_t> bytes) const;
  /// The checksum as four bytes, least significant first.
  std::array<std::uint8_t, 4> ComputeChecksumBytes(std::span<const std::uint8_t> bytes) const;

  /// UTF-8 text as ASCII, one "?" for each character above 127 (and for each stray byte).
  static std::string ToAscii(std::string_view text);
};

class MD5 {
 public:
  /// The MD5 of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
  static std::string Md5Sum(std::string_view strToEncrypt);
  static std::string MD5Sum(std::string_view strToEncrypt) { return Md5Sum(strToEncrypt); }
};

}  // namespace Zentri::Utility

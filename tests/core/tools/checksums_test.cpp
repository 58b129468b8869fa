/*
 * Compares CRC-32 and MD5 results with known values and fixes how text becomes bytes for each.
 */
#include "core/tools/checksums.h"

#include <gtest/gtest.h>

namespace Zentri::Utility {
namespace {

TEST(Crc32, OfTexts) {
  const struct {
    const char* text;
    std::uint32_t checksum;
  } cases[] = {{"123456789", 0xCBF43926u}, {"", 0u}, {"a", 0xE8B7BE43u}};
  for (const auto& c : cases) EXPECT_EQ(Crc32::ComputeChecksum(c.text), c.checksum) << c.text;

  // Characters above 127 all count as "?", one each however many bytes they take.
  EXPECT_EQ(Crc32::ComputeChecksum("caf\u00e9!"), Crc32::ComputeChecksum("caf\u00fc!"));
  // Two characters of three UTF-8 bytes each count as two question marks, not six.
  EXPECT_EQ(Crc32::ComputeChecksum("\u65e5\u672c"), Crc32::ComputeChecksum("??"));
  EXPECT_NE(Crc32::ComputeChecksum("caf\u00e9!"), Crc32::ComputeChecksum("cafe!"));
  // Bytes that don't form valid UTF-8 become one question mark each.
  EXPECT_EQ(Crc32::ToAscii("a\xffz\xc3"), "a?z?");
}

TEST(Crc32, OfBytesLeastSignificantFirst) {
  const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  const Crc32 crc;
  EXPECT_EQ(crc.ComputeChecksum(digits), 0xCBF43926u);
  // 0xCBF43926 is returned with its lowest byte first: 26, 39, F4, CB.
  EXPECT_EQ(crc.ComputeChecksumBytes(digits),
            (std::array<std::uint8_t, 4>{0x26, 0x39, 0xF4, 0xCB}));
}

TEST(MD5, LowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(MD5::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5::MD5Sum("abc"), MD5::Md5Sum("abc"));
  // MD5 hashes the real UTF-8 bytes, so accented letters that CRC treats alike differ here.
  EXPECT_NE(MD5::Md5Sum("caf\u00e9"), MD5::Md5Sum("caf\u00fc"));
}

}  // namespace
}  // namespace Zentri::Utility

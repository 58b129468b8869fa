/*
 * Runs SHA-1, MD5 and CRC-32 over the same inputs and compares them with fixed answers, then
 * checks the raw digests and the hex writer on their own.
 */
#include "platform/digest/digest.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(DigestTest, MatchesThePublishedVectors) {
  struct Case {
    std::string input;
    std::string sha1;
    std::string md5;
    std::uint32_t crc32;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e", 0},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72",
       0x352441C2},
      {"123456789", "f7c3bc1d808e04732adf679965ccc34ca7ae3441", "25f9e794323b453885f5181f1b624d0b",
       0xCBF43926},
      {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
       "9e107d9d372bb6826bd81d3542a419d6", 0x414FA339},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Sha1Hex(test.input), test.sha1) << test.input;
    EXPECT_EQ(Md5Hex(test.input), test.md5) << test.input;
    EXPECT_EQ(Crc32(test.input), test.crc32) << test.input;
  }
  // The raw digests are sampled at their ends: a SHA-1 has 20 bytes, so index 19 is the last one,
  // the "9d" that closes the hex form above.
  auto raw = Sha1("abc");
  EXPECT_EQ(raw[0], 0xa9);
  EXPECT_EQ(raw[19], 0x9d);
  EXPECT_EQ(Md5("abc")[15], 0x72);
}

TEST(DigestTest, HexWritesEveryByteAsTwoLowerCaseDigits) {
  // 0x0f must give "0f", not "f".
  const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(ToHex(bytes), "000fa0ff");
}

}  // namespace
}  // namespace platform

/*
 * Checks PercentEncode against a table of inputs, each with the set of characters to keep.
 */
#include "platform/system/percent_encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PercentEncodingTest, EncodesEveryByteOutsideTheKeptSet) {
  struct Case {
    std::string_view text;
    PercentKeep keep;
    std::string_view expected;
  };
  // Encoding goes byte by byte: ë is two bytes in UTF-8 and becomes %C3%AB. A percent sign is
  // itself encoded, so encoding a text twice changes it again.
  const Case cases[] = {
      {"AZaz09-._~", PercentKeep::Unreserved, "AZaz09-._~"},
      {"a b/c?d=e&f", PercentKeep::Unreserved, "a%20b%2Fc%3Fd%3De%26f"},
      {"a b/c?d=e&f", PercentKeep::UrlCharacters, "a%20b/c?d=e&f"},
      {"{\"x\":1.5, \"name\":\"Zoë\"}", PercentKeep::UrlCharacters,
       "%7B%22x%22:1.5,%20%22name%22:%22Zo%C3%AB%22%7D"},
      {"100%", PercentKeep::UrlCharacters, "100%25"},
      {"曲\n", PercentKeep::Unreserved, "%E6%9B%B2%0A"},
      {"", PercentKeep::Unreserved, ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(PercentEncode(test.text, test.keep), test.expected) << test.text;
  }
}

}  // namespace
}  // namespace platform

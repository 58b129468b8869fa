/*
 * Checks the conversions between stored fields and the values callers see: identifiers to and from
 * text, fixed-size text fields to and from strings, and file extensions to MIME types. The tests
 * share no state and touch no file; each compares literal input with literal output.
 */
#include "content/pagestore/page_format.h"

#include <gtest/gtest.h>

#include <string>

#include "content/pagestore/guid.h"
#include "content/pagestore/mime_type_converter.h"

namespace Tabrix::IO {
namespace {

TEST(PageFormatTest, GuidsKeepTheStoredLayoutAndTextOrder) {
  auto guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
  ASSERT_TRUE(guid);
  // The first three groups are stored with their bytes reversed, so 00112233 becomes 33 22 11 00;
  // the last eight bytes keep the order of the text.
  const std::array<std::uint8_t, 16> stored = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                               0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
  EXPECT_EQ(guid->bytes, stored);
  EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");

  // In turn: empty, one digit short, a wrong separator, and a letter that is no hex digit.
  for (const char* bad :
       {"", "00112233-4455-6677-8899-aabbccddeef", "00112233+4455-6677-8899-aabbccddeeff",
        "0011223g-4455-6677-8899-aabbccddeeff"}) {
    EXPECT_FALSE(Guid::Parse(bad)) << bad;
  }

  // Pairs whose stored bytes compare the other way round from their texts.
  const std::pair<const char*, const char*> ascending[] = {
      {"00000001-0000-0000-0000-000000000000", "00000100-0000-0000-0000-000000000000"},
      {"00000000-0001-0000-0000-000000000000", "00000000-0100-0000-0000-000000000000"},
      {"00000000-0000-00ff-0000-000000000000", "00000000-0000-0100-0000-000000000000"},
      {"00000000-0000-0000-0000-0000000000ff", "00000000-0000-0000-0001-000000000000"},
      {"00000000-0000-0000-0000-000000000001", "7f7f7f7f-7f7f-7f7f-7f7f-7f7f7f7f7f7f"},
      {"7f7f7f7f-7f7f-7f7f-7f7f-7f7f7f7f7f7f", "80000000-0000-0000-0000-000000000000"},
  };
  // The last pair steps from 7f to 80 and needs an unsigned comparison: as a signed byte, 80 is
  // -128 and would sort first.
  for (const auto& [smaller, greater] : ascending) {
    EXPECT_LT(*Guid::Parse(smaller), *Guid::Parse(greater)) << smaller << " < " << greater;
  }
}

TEST(PageFormatTest, TextFieldsAreCutPaddedAndTrimmed) {
  EXPECT_EQ(ToBytes("", 5), std::string(5, '\0'));
  // The explicit length keeps the zero byte, at which the constructor from a plain literal would
  // stop.
  EXPECT_EQ(ToBytes("json", 5), std::string("json\0", 5));
  EXPECT_EQ(ToBytes("trackdata", 5), "track");
  EXPECT_EQ(ToBytes("\xc3\xa9t\xc3\xa9", 4), "\xc3\xa9t\xc3") << "a cut may split a character";

  const std::pair<std::string, std::string> read[] = {
      {std::string("json\0", 5), "json"},
      {std::string("  pad \0\0", 8), "pad"},
      {std::string("a\0b\0\0", 5), "a b"},
      {std::string(5, '\0'), ""},
  };
  // A zero between characters reads as a space, while zeros and spaces at either end are dropped.
  for (const auto& [field, text] : read) EXPECT_EQ(ReadString(field), text);
}

TEST(PageFormatTest, MimeTypesFollowTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"txt", "text/plain"},
      {".TXT", "text/plain"},
      {"wav", "audio/wav"},
      {"png", "image/png"},
      {"ogg", "application/octet-stream"},
      {"json", "application/octet-stream"},
      {"", "application/octet-stream"},
  };
  // A leading dot and upper case make no difference, and an extension without a type of its own,
  // or none, gets the general binary type.
  for (const auto& [extension, mime] : cases) {
    EXPECT_EQ(MimeTypeConverter::Convert(extension), mime) << extension;
  }
}

}  // namespace
}  // namespace Tabrix::IO

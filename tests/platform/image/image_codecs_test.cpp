/*
 * Exercises the PNG and JPEG codecs through the calls a program makes: a synthetic picture is
 * encoded, decoded through the shared DecodeImage entry, and compared with the original. PNG must
 * return the same bytes, while JPEG may drift a little in colour and must come back opaque.
 * Damaged input is made by taking a valid encoding and cutting it, or by rewriting the size in its
 * header, so each failure has one known cause. A failed decode is expected to give an empty image
 * and an error text containing a known word.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/jpeg.h"
#include "platform/image/png.h"

namespace platform {
namespace {

// A smooth picture with a distinct top row and an alpha ramp, so that a flipped, shifted or
// channel-swapped decode shows.
Image Gradient(int width, int height) {
  // Both sides must be at least 2, because the ramps divide by width - 1 and height - 1. Alpha
  // falls from 255 in the top row to 55 in the bottom one, so it is never zero.
  Image image{.width = width, .height = height, .rgba = {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer division still reaches both ends of the range: a width of 4 gives 0, 85, 170 and
      // 255.
      image.rgba.push_back(static_cast<std::uint8_t>(x * 255 / (width - 1)));
      image.rgba.push_back(static_cast<std::uint8_t>(y * 255 / (height - 1)));
      image.rgba.push_back(static_cast<std::uint8_t>(128));
      image.rgba.push_back(static_cast<std::uint8_t>(255 - y * 200 / (height - 1)));
    }
  }
  return image;
}

// The bit-by-bit form of the CRC-32 that PNG chunks use. Subtracting the low bit from zero gives a
// mask of all ones or all zeros, so the polynomial is mixed in just when a one is shifted out.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Overwrites n bytes in place, highest byte first; the caller must see to it that at + n stays
// within the vector. With n = 2, the value 60000 (0xEA60) is stored as EA 60.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int n) {
  for (int i = 0; i < n; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (n - 1 - i)));
}

// A valid PNG whose header claims a size it does not hold; the header's checksum is fixed up so
// that only the size is wrong.
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
  auto bytes = EncodePng(Gradient(4, 4)).bytes;
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
  PutBigEndian(bytes, 16, width, 4);
  PutBigEndian(bytes, 20, height, 4);
  // A chunk's checksum covers its type and data but not its length: 4 + 13 = 17 bytes from offset
  // 12, which ends at 29, where the checksum itself is stored.
  PutBigEndian(bytes, 29, Crc32(bytes.data() + 12, 17), 4);
  return bytes;
}

std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
  auto bytes = EncodeJpeg(Gradient(16, 16)).bytes;
  // The search starts after the two-byte start marker and stops early enough that the size fields
  // at i + 5 to i + 8 are inside the data. FF C0 marks a baseline frame header.
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      // Marker (2), length (2), precision (1), then height and width.
      PutBigEndian(bytes, i + 5, height, 2);
      PutBigEndian(bytes, i + 7, width, 2);
      break;
    }
  }
  return bytes;
}

TEST(PngTest, RoundTripKeepsEveryPixelAndRowOrder) {
  const auto original = Gradient(37, 21);
  const auto encoded = EncodePng(original);
  ASSERT_TRUE(encoded) << encoded.error;
  const auto decoded = DecodeImage(encoded.bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.image.width, 37);
  EXPECT_EQ(decoded.image.height, 21);
  EXPECT_EQ(decoded.image.rgba, original.rgba);
}

TEST(JpegTest, RoundTripIsCloseAndOpaque) {
  const auto original = Gradient(64, 48);
  const auto encoded = EncodeJpeg(original, 95);
  ASSERT_TRUE(encoded) << encoded.error;
  const auto decoded = DecodeImage(encoded.bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  ASSERT_EQ(decoded.image.width, 64);
  ASSERT_EQ(decoded.image.height, 48);
  int worst = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      for (int c = 0; c < 3; ++c) {
        // The largest error of any colour channel is kept, so one bad pixel cannot hide in an
        // average.
        worst = std::max(worst, std::abs(decoded.image.Pixel(x, y)[c] - original.Pixel(x, y)[c]));
      }
      EXPECT_EQ(decoded.image.Pixel(x, y)[3], 255);
    }
  }
  EXPECT_LE(worst, 12);
}

struct BadInput {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* errorPart;  // a word the failure must mention
};

// Each BadInput becomes a test of its own, named by the lambda at the end of the instantiation.
class BadImageTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadImageTest, FailsCleanlyWithNothingDecoded) {
  const auto decoded = DecodeImage(GetParam().bytes);
  EXPECT_FALSE(decoded);
  EXPECT_TRUE(decoded.image.Empty());
  EXPECT_TRUE(decoded.image.rgba.empty());
  EXPECT_NE(decoded.error.find(GetParam().errorPart), std::string::npos) << decoded.error;
}

std::vector<std::uint8_t> Half(std::vector<std::uint8_t> bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

std::vector<std::uint8_t> Text(std::string_view text) {
  return {text.begin(), text.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, BadImageTest,
    ::testing::Values(BadInput{"NoImage", Text("this is a text file, not a picture"), "neither"},
                      BadInput{"Empty", {}, "neither"},
                      BadInput{"TruncatedPng", Half(EncodePng(Gradient(40, 40)).bytes), "damaged"},
                      BadInput{"TruncatedJpeg", Half(EncodeJpeg(Gradient(40, 40)).bytes),
                               "damaged"},
                      BadInput{"PngClaimingHugeSize", PngClaiming(1000000, 1000000), "too large"},
                      BadInput{"JpegClaimingHugeSize", JpegClaiming(60000, 60000), "too large"},
                      BadInput{"PngSignatureThenGarbage",
                               [] {
                                 auto bytes = EncodePng(Gradient(4, 4)).bytes;
                                 // The eight signature bytes are kept so that the data is taken
                                 // for a PNG, and what follows is no valid chunk.
                                 bytes.resize(8);
                                 for (int i = 0; i < 64; ++i)
                                   bytes.push_back(static_cast<std::uint8_t>(i * 7));
                                 return bytes;
                               }(),
                               "PNG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageLimitsTest, CallerLimitsAreKeptByBothDecoders) {
  // 40 by 40 fits within both side limits, but its 1600 pixels exceed 1000, so the pixel limit
  // alone must refuse it. The second set of limits equals the picture exactly, which shows that
  // the limits are inclusive.
  const ImageLimits small{.maxWidth = 64, .maxHeight = 64, .maxPixels = 1000};
  for (const auto& bytes :
       {EncodePng(Gradient(40, 40)).bytes, EncodeJpeg(Gradient(40, 40)).bytes}) {
    EXPECT_FALSE(DecodeImage(bytes, small));
    EXPECT_TRUE(DecodeImage(bytes, {.maxWidth = 40, .maxHeight = 40, .maxPixels = 1600}));
  }
}

TEST(ImageEncodeTest, RefusesPicturesWhoseBytesDoNotMatchTheirSize) {
  // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes, and this one has 10.
  Image wrong{.width = 4, .height = 4, .rgba = std::vector<std::uint8_t>(10)};
  EXPECT_FALSE(EncodePng(wrong));
  EXPECT_FALSE(EncodeJpeg(wrong));
  EXPECT_FALSE(EncodePng(Image{}));
  // The picture is valid here; it is the quality of 0 that must be refused.
  EXPECT_FALSE(EncodeJpeg(Gradient(4, 4), 0));
}

}  // namespace
}  // namespace platform

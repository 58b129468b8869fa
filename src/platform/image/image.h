// A picture in memory as every codec hands it over: RGBA8, rows top first, no padding; and the
// limits a decoder keeps to, since pictures come from other players and cannot be trusted.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  /// The four bytes of the pixel at column x of row y (row 0 at the top).
  const std::uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

/// A decoder refuses a picture larger than this before it allocates anything for its pixels.
struct ImageLimits {
  int maxWidth = 8192;
  int maxHeight = 8192;
  std::int64_t maxPixels = 4096 * 4096;
};

/// What a decoder gives: a picture, or an empty one and a sentence on why.
struct DecodedImage {
  Image image;
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

/// What an encoder gives: the file's bytes, or none and a sentence on why.
struct EncodedImage {
  std::vector<std::uint8_t> bytes;
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

/// The shared checks of every decoder: a picture of this size may be decoded, or the reason not.
std::string CheckImageSize(int width, int height, const ImageLimits& limits);
/// The shared check of every encoder: the picture has a size and as many bytes as it claims.
std::string CheckImageForEncoding(const Image& image);

/// Decodes a PNG or a JPEG, told apart by their first bytes; anything else is refused.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

}  // namespace platform

/*
 * Holds the size checks shared by the codecs and picks a decoder by the data's leading bytes,
 * passing the caller's limits on to it.
 */
#include "platform/image/image.h"

#include <fmt/format.h>

#include "platform/image/jpeg.h"
#include "platform/image/png.h"

namespace platform {

std::string CheckImageSize(int width, int height, const ImageLimits& limits) {
  if (width <= 0 || height <= 0)
    return fmt::format("The picture has no size ({}x{}).", width, height);
  // Both sides can pass while the area does not: 8192x8192 is 67,108,864 pixels, over the default
  // 16,777,216. The product is taken in 64 bits so it cannot overflow int.
  if (width > limits.maxWidth || height > limits.maxHeight ||
      static_cast<std::int64_t>(width) * height > limits.maxPixels) {
    return fmt::format("The picture is too large ({}x{}; at most {}x{} and {} pixels).", width,
                       height, limits.maxWidth, limits.maxHeight, limits.maxPixels);
  }
  return {};
}

std::string CheckImageForEncoding(const Image& image) {
  if (image.Empty()) return "There is no picture to encode.";
  // Encoders step through rows by width, so a shorter buffer would be read past its end. A 2x3
  // picture needs 24 bytes.
  const auto expected = static_cast<std::size_t>(image.width) * image.height * 4;
  if (image.rgba.size() != expected) {
    return fmt::format("The picture claims {}x{} pixels but holds {} bytes instead of {}.",
                       image.width, image.height, image.rgba.size(), expected);
  }
  return {};
}

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
  if (LooksLikePng(bytes)) return DecodePng(bytes, limits);
  if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, limits);
  return {.image = {}, .error = "The data is neither a PNG nor a JPEG picture."};
}

}  // namespace platform

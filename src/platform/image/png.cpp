#include "platform/image/png.h"

#include <png.h>

#include <cstring>

#include <fmt/format.h>

namespace platform {
namespace {

// libpng's simplified interface keeps its error jumps inside the library and reports through
// `message`, so no jump ever crosses our frames.
std::string Reason(const png_image& image) {
  return image.message[0] != '\0' ? std::string(image.message) : std::string("unknown error");
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

DecodedImage DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
  if (!LooksLikePng(bytes)) return {.image = {}, .error = "The data is not a PNG picture."};

  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return {.image = {}, .error = fmt::format("The PNG cannot be read: {}.", Reason(png))};
  }
  // The header's size is checked before a single pixel is allocated; libpng keeps both sides
  // below 2^31, so they fit an int.
  const int width = static_cast<int>(png.width);
  const int height = static_cast<int>(png.height);
  if (auto error = CheckImageSize(width, height, limits); !error.empty()) {
    png_image_free(&png);
    return {.image = {}, .error = std::move(error)};
  }

  png.format = PNG_FORMAT_RGBA;
  DecodedImage result;
  result.image.width = width;
  result.image.height = height;
  result.image.rgba.resize(PNG_IMAGE_SIZE(png));
  // A positive row stride puts the top row first.
  if (!png_image_finish_read(&png, nullptr, result.image.rgba.data(),
                             static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png)), nullptr)) {
    const auto reason = Reason(png);
    png_image_free(&png);
    return {.image = {}, .error = fmt::format("The PNG is damaged: {}.", reason)};
  }
  png_image_free(&png);
  return result;
}

EncodedImage EncodePng(const Image& image) {
  if (auto error = CheckImageForEncoding(image); !error.empty()) {
    return {.bytes = {}, .error = std::move(error)};
  }
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;

  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
    const auto reason = Reason(png);
    png_image_free(&png);
    return {.bytes = {}, .error = fmt::format("The PNG cannot be written: {}.", reason)};
  }
  EncodedImage result;
  result.bytes.resize(size);
  if (!png_image_write_to_memory(&png, result.bytes.data(), &size, 0, image.rgba.data(), 0,
                                 nullptr)) {
    const auto reason = Reason(png);
    png_image_free(&png);
    return {.bytes = {}, .error = fmt::format("The PNG cannot be written: {}.", reason)};
  }
  result.bytes.resize(size);
  png_image_free(&png);
  return result;
}

}  // namespace platform

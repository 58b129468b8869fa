// PNG files: decoding any PNG into RGBA8 within limits, and encoding RGBA8 as a PNG.
#pragma once

#include <cstdint>
#include <span>

#include "platform/image/image.h"

namespace platform {

/// True when the bytes start with the PNG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);

/// Any colour type and depth becomes RGBA8. A truncated or damaged file is a failure.
DecodedImage DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

/// An RGBA8 PNG of the picture, alpha kept.
EncodedImage EncodePng(const Image& image);

}  // namespace platform

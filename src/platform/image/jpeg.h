// JPEG files: decoding a JPEG into RGBA8 within limits, and encoding RGBA8 as a JPEG (alpha is
// dropped, since JPEG has none).
#pragma once

#include <cstdint>
#include <span>

#include "platform/image/image.h"

namespace platform {

/// True when the bytes start with a JPEG start-of-image marker.
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

/// Colour and grey JPEGs become RGBA8 with alpha 255. Corrupt data that the library would only
/// warn about (a truncated file, a damaged segment) is a failure here, not a half-grey picture.
DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

/// `quality` from 1 (smallest) to 100 (best).
EncodedImage EncodeJpeg(const Image& image, int quality = 90);

}  // namespace platform

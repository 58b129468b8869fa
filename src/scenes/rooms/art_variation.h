// The small, repeatable noise and colour sums that the generated room art shares: a hash that
// gives each tile, plank or prop its own shade, and the packing of a colour into a texel.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace Zentri::RoomArt {

/// Scrambles `x`; equal inputs give equal outputs on every run and every machine.
inline std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

/// A value in [0, 1] picked by `x`.
inline float Unit(std::uint32_t x) {
  return static_cast<float>(Mix(x) & 0xffff) / 65535.0f;
}

/// An opaque texel from channels on the 0 to 255 scale, clamped and rounded.
inline std::uint32_t Rgba(float r, float g, float b) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
  };
  return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | 0xffu;
}

/// `color` darkened (or lightened, above 1) by `factor`, its alpha kept.
inline glm::vec4 Shade(glm::vec4 color, float factor) {
  return {glm::vec3(color) * factor, color.a};
}

}  // namespace Zentri::RoomArt

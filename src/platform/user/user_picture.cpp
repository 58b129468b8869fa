#include "platform/user/user_picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr int kMinSize = 5;

// Spreads the id's bits so that neighbouring ids look unlike.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

struct Rgb {
  float r, g, b;
};

// A colour from a hue in degrees, a saturation and a value, each of the last two 0 to 1.
Rgb FromHsv(float hue, float saturation, float value) {
  const float sector = std::fmod(hue, 360.0f) / 60.0f;
  const float chroma = value * saturation;
  const float x = chroma * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
  const float m = value - chroma;
  const int at = static_cast<int>(sector) % 6;
  const Rgb rise[] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                      {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
  return {rise[at].r + m, rise[at].g + m, rise[at].b + m};
}

// How much of a pixel lies inside a shape whose signed distance (negative inside) is `distance`
// pixels: a one-pixel soft edge, so the outline is smooth at any size.
float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

UserPicture MakeUserPicture(std::uint64_t userId, int size) {
  if (size < kMinSize) {
    throw std::invalid_argument(
        fmt::format("a user picture needs at least {} pixels, not {}", kMinSize, size));
  }
  const std::uint64_t bits = Mix(userId);
  const float hue = static_cast<float>(bits % 360);
  // Muted, warm-leaning colours that sit well beside the charcoal panels.
  const Rgb top = FromHsv(hue, 0.45f, 0.78f);
  const Rgb bottom = FromHsv(hue + 12, 0.55f, 0.58f);
  const Rgb figure = FromHsv(hue, 0.08f, 0.96f);

  UserPicture picture{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
  const float n = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measured from the middle column, so the left and right halves match to the pixel.
      const float u = std::fabs(std::min(x, size - 1 - x) + 0.5f - n / 2) / n;
      const float v = (y + 0.5f) / n;
      // A head and the curve of the shoulders below it.
      const float head = (std::hypot(u, v - 0.40f) - 0.17f) * n;
      const float su = u / 0.36f, sv = (v - 1.04f) / 0.34f;
      const float shoulders = (std::hypot(su, sv) - 1) * 0.34f * n;
      const float on = std::max(Coverage(head), Coverage(shoulders));
      const float down = v;
      const float back[3] = {top.r + (bottom.r - top.r) * down, top.g + (bottom.g - top.g) * down,
                             top.b + (bottom.b - top.b) * down};
      const float ink[3] = {figure.r, figure.g, figure.b};
      std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const float value = back[c] + (ink[c] - back[c]) * on;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
      }
      pixel[3] = 255;
    }
  }
  return picture;
}

}  // namespace platform

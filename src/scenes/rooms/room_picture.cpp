/*
 * Paints a picture stroke by stroke into a float buffer, which ToTexture turns into a texture.
 * Positions are fractions of the picture with y growing downwards, and colours run on the 0 to 255
 * scale. Strokes land in call order, so Vignette darkens only what is already there. Values may
 * pass 255 on the way, since clamping waits for Rgba in ToTexture.
 */
#include "scenes/rooms/room_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "scenes/rooms/art_variation.h"

namespace Zentri::RoomArt {
namespace {

// The result may equal kWidth, so it serves as an exclusive end, not as an index. Boxes that share
// an edge get the same column there and neither overlap nor leave a gap.
int Column(float fraction) {
  return std::clamp(static_cast<int>(fraction * Picture::kWidth), 0, Picture::kWidth);
}
int Row(float fraction) {
  return std::clamp(static_cast<int>(fraction * Picture::kHeight), 0, Picture::kHeight);
}

}  // namespace

Picture::Picture() : pixels_(static_cast<std::size_t>(kWidth * kHeight), glm::vec3(0)) {}

void Picture::Gradient(float y0, float y1, glm::vec3 top, glm::vec3 bottom) {
  const int from = Row(y0), to = Row(y1);
  for (int y = from; y < to; ++y) {
    // Dividing by the row count less one makes the last row exactly `bottom`: five rows give t =
    // 0, 0.25, 0.5, 0.75, 1. A single row would divide by zero, so it takes `top`.
    const float t =
        to > from + 1 ? static_cast<float>(y - from) / static_cast<float>(to - from - 1) : 0.0f;
    const glm::vec3 c = glm::mix(top, bottom, t);
    for (int x = 0; x < kWidth; ++x) At(x, y) = c;
  }
}

void Picture::Box(float x0, float y0, float x1, float y1, glm::vec3 colour, float opacity) {
  for (int y = Row(y0); y < Row(y1); ++y) {
    for (int x = Column(x0); x < Column(x1); ++x) At(x, y) = glm::mix(At(x, y), colour, opacity);
  }
}

void Picture::Spike(float x, float top, float base, float width, glm::vec3 colour) {
  for (int y = Row(top); y < Row(base); ++y) {
    // Runs from 0 at the tip to 1 at the base; half way down, a `width` of 0.2 reaches 0.05 to
    // each side.
    const float t = (static_cast<float>(y) / kHeight - top) / std::max(base - top, 1e-4f);
    const float half = width * 0.5f * t;
    for (int c = Column(x - half); c < Column(x + half); ++c) At(c, y) = colour;
  }
}

void Picture::Disc(float x, float y, float radius, glm::vec3 colour) {
  // The radius is scaled by the height for both axes, so the disc is round in pixels whatever the
  // picture's proportions.
  const float cx = x * kWidth, cy = y * kHeight, r = radius * kHeight;
  for (int py = Row(y - radius); py < Row(y + radius); ++py) {
    for (int px = std::max(0, static_cast<int>(cx - r));
         px < std::min(kWidth, static_cast<int>(cx + r + 1)); ++px) {
      const float d = std::hypot(static_cast<float>(px) - cx, static_cast<float>(py) - cy);
      // Softens the rim's outermost pixel: at d = r - 0.25 a quarter of `colour` is mixed in.
      if (d < r) At(px, py) = glm::mix(At(px, py), colour, std::clamp(r - d, 0.0f, 1.0f));
    }
  }
}

void Picture::Glow(float x, float y, float radius, glm::vec3 colour, float strength) {
  const float cx = x * kWidth, cy = y * kHeight, r = radius * kHeight;
  for (int py = std::max(0, static_cast<int>(cy - r));
       py < std::min(kHeight, static_cast<int>(cy + r + 1)); ++py) {
    for (int px = std::max(0, static_cast<int>(cx - r));
         px < std::min(kWidth, static_cast<int>(cx + r + 1)); ++px) {
      const float d = std::hypot(static_cast<float>(px) - cx, static_cast<float>(py) - cy) / r;
      // The falloff is squared, so half way out a quarter of `strength` is added.
      if (d < 1) At(px, py) += colour * (strength * (1 - d) * (1 - d));
    }
  }
}

void Picture::Vignette(float strength) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float dx = static_cast<float>(x) / kWidth - 0.5f;
      const float dy = static_cast<float>(y) / kHeight - 0.5f;
      // At a corner 0.5 * 2.2 passes 1 and is capped, leaving 1 - strength; the middle of an edge
      // loses 0.55 of `strength`.
      At(x, y) *= 1 - strength * std::min(1.0f, (dx * dx + dy * dy) * 2.2f);
    }
  }
}

engine::Ref<engine::Texture> Picture::ToTexture(std::string name) const {
  auto texture = engine::World::Current().Own(std::make_unique<engine::Texture>(kWidth, kHeight));
  texture->name = std::move(name);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // A little grain, so that flat strokes read as paint rather than as blocks.
      const float grain = 0.96f + 0.08f * Unit(static_cast<std::uint32_t>(y * kWidth + x));
      // The grain runs from 0.96 to 1.04 and depends only on the pixel's index, so painting the
      // same picture again gives the same texels.
      const glm::vec3 c = pixels_[static_cast<std::size_t>(y * kWidth + x)] * grain;
      texture->SetPixel(x, y, Rgba(c.r, c.g, c.b));
    }
  }
  texture->MarkChanged();
  return texture;
}

}  // namespace Zentri::RoomArt

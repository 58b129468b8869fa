/*
 * Stores a texture's pixels as one zero-filled block of width × height × bytes per pixel, and
 * reads or writes single pixels in the four-byte formats.
 */
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(int width, int height, TextureFormat format)
    : width_(width), height_(height), format_(format) {
  pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
}

int Texture::BytesPerPixel() const {
  switch (format_) {
    case TextureFormat::R8:
      return 1;
    case TextureFormat::RGBA16F:
      return 8;
    case TextureFormat::Depth24:
      return 4;
    default:
      return 4;
  }
}

void Texture::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
  // SetPixel does not do this, so a producer can write many pixels and mark the change once.
  MarkChanged();
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || BytesPerPixel() != 4) return;
  auto* p = &pixels[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // The highest byte goes first whatever the machine's byte order: 0x11223344 is stored as 11 22
  // 33 44, and GetPixel packs it back the same way.
  p[0] = static_cast<std::uint8_t>(rgba >> 24);
  p[1] = static_cast<std::uint8_t>(rgba >> 16);
  p[2] = static_cast<std::uint8_t>(rgba >> 8);
  p[3] = static_cast<std::uint8_t>(rgba);
}

std::uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || BytesPerPixel() != 4) return 0;
  const auto* p = &pixels[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

}  // namespace engine

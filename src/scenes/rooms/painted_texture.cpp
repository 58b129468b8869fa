/*
 * Fills a new world-owned texture row by row, calling `paint` once for each texel.
 */
#include "scenes/rooms/painted_texture.h"

#include <memory>

namespace Zentri::RoomArt {

engine::Ref<engine::Texture> PaintedTexture(engine::World& world, std::string name, int size,
                                            const Painter& paint) {
  auto texture = world.Own(std::make_unique<engine::Texture>(size, size));
  texture->name = std::move(name);
  // Wrapping puts column 0 next to column `size` - 1, so a seam shows unless `paint` lines them
  // up.
  texture->wrap = engine::TextureWrap::Repeat;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, paint(x, y));
  }
  texture->MarkChanged();
  return texture;
}

}  // namespace Zentri::RoomArt

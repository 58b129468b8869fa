// A square, repeating texture whose every texel is painted by a rule, for the rooms' generated
// tiles, planks and bricks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace Zentri::RoomArt {

/// A texel (as packed by `Rgba`) for column `x` and row `y`.
using Painter = std::function<std::uint32_t(int x, int y)>;

/// A `size` by `size` texture named `name`, owned by `world`, that wraps on both axes.
engine::Ref<engine::Texture> PaintedTexture(engine::World& world, std::string name, int size,
                                            const Painter& paint);

}  // namespace Zentri::RoomArt

// The pictures on the menus' tiles, made by code: a warm dark ground with light falling across it
// and a few bold shapes, different for each seed and the same every time for one seed.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Kit {

/// A tile picture, wider than tall; one texture per seed and world.
engine::Ref<engine::Texture> TilePicture(std::uint32_t seed);
/// The same art for a wide banner across the top of a panel.
engine::Ref<engine::Texture> BannerPicture(std::uint32_t seed);

}  // namespace Kit

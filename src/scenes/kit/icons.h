// The menus' icons, drawn by code: white shapes on a clear ground, tinted by the image that
// shows them. Each is made once per world at a size that stays sharp at menu distance.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Kit {

enum class Icon {
  Play,
  Back,
  Next,
  Previous,
  Exit,
  Help,
  Settings,
  Clock,
  Flame,
  Star,
  Lock,
  Check,
  Close,
  Music,
  Person,
  Up,
  Down,
  Heart,
  Ring,    // the track of a radial gauge
  Globe,   // languages
  Swatch,  // the hand colours side by side
  Glove,
  Screen,  // what the picture looks like
};

/// The icon's picture, white with its coverage in alpha.
engine::Ref<engine::Texture> IconTexture(Icon icon);

/// Whether the point (0 to 1 each way, y up) lies inside the icon's shape; the rasteriser
/// samples this, and tests use it to check that an icon has the shape it should.
bool IconCovers(Icon icon, glm::vec2 point);

/// Coverage of `inside` on a `size` x `size` picture, four by four samples a pixel.
std::unique_ptr<engine::Texture> Rasterise(int size, const std::function<bool(glm::vec2)>& inside);

}  // namespace Kit

// Faces made by code: each trainer's head and shoulders in their own kit before a warm studio
// backdrop, and the simpler pictures a player's profile can wear. Every picture is square, opaque
// and the same every time for the same name or number.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Kit {

enum class Hair { Crop, Swept, Curls, Ponytail, Long, Shaved };
enum class Top { Tracksuit, Tank, Hoodie };
enum class Headwear { None, Cap, Headband };

/// Everything that tells one trainer from another (colours are sRGB, 0 to 1).
struct Look {
  glm::vec3 skin;
  glm::vec3 hair;
  Hair hairStyle = Hair::Crop;
  bool beard = false;
  glm::vec3 top;
  glm::vec3 trim;  // stripes, zip and straps
  Top topStyle = Top::Tracksuit;
  Headwear headwear = Headwear::None;
  glm::vec3 headwearColour{0};
  glm::vec3 backdrop;  // the warm light behind them
};

/// The look of a shipped trainer by their exact name; any other name has none.
const Look* TrainerLook(std::string_view name);

/// Paints a look at `size` pixels square; with no look, the unnamed card: a shadowed figure.
std::unique_ptr<engine::Texture> PaintPortrait(const Look* look, int size);

/// The trainer's portrait, 512 pixels square, one per name and world; the unnamed card for a
/// name the game does not ship.
engine::Ref<engine::Texture> TrainerPortrait(std::string_view name);

/// A profile's picture by its number: a figure on a colour, square, one per number and world.
engine::Ref<engine::Texture> ProfileAvatar(int index);
std::unique_ptr<engine::Texture> PaintAvatar(int index, int size);

}  // namespace Kit

// "Panel_SHOWCASE", reached from the home panel: the class packs beyond the main one, a tile
// each, and for the chosen pack its picture, a word on it and its classes.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Kit {

inline constexpr const char* kShowcasePanel = "Panel_SHOWCASE";

engine::GameObject& BuildShowcasePanel(engine::Transform* parent);

}  // namespace Kit

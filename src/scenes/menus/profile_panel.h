// The main menu's profile panel: who is playing, their body data for the calorie estimate, the
// account's profiles to switch between, and the keyboard a new name is typed on.
#pragma once

#include "engine/core/game_object.h"

namespace Kit {

inline constexpr const char* kProfilePanel = "Panel_PROFILE";

/// Builds the panel below the menu's root, with the menu's name keyboard beside it.
engine::GameObject& BuildProfilePanel(engine::Transform* menu);

}  // namespace Kit

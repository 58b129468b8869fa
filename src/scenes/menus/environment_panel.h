// "Panel_ENVIRONMENT", where the player chooses the gym a class is boxed in: a sideways list
// that steps in whole tiles, a tile for each selectable environment with its picture, title and
// description, then Back and Start.
#pragma once

#include "engine/core/transform.h"

namespace Kit {

inline constexpr const char* kEnvironmentPanel = "Panel_ENVIRONMENT";

engine::GameObject& BuildEnvironmentPanel(engine::Transform* parent = nullptr);

}  // namespace Kit

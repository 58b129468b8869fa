// A push button on a post at the player's right hand in the locker room: touch it with a
// controller and let go of the trigger, and the menu goes back to its home panel from wherever
// it was.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace Zentri {

/// Where the button's face sits, for a player standing at the centre: within easy reach of the
/// right hand, below the menu so that it never hides it.
inline constexpr glm::vec3 kHomeButtonPosition{0.42f, 1.02f, 0.36f};

engine::GameObject& BuildHomeButton();

}  // namespace Zentri

// What the player sees when a class has ended: the class's name, its score, calories, time and
// highest streak, a hit-rate gauge for each group of moves, and the way back to the menu. It
// stands where the HUD stood and shows the profile's last stored result.
#pragma once

#include "engine/core/game_object.h"

namespace Zentri::Hud {

/// The panel below `parent`, hidden; the results state shows it.
engine::GameObject& BuildResultsPanel(engine::Transform* parent = nullptr);

}  // namespace Zentri::Hud

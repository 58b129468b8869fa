// The in-game HUD: two slim panels beside the cue lanes (score, multiplier and streak on the
// left; time, calories and lives on the right), the big text above the lanes and the little
// text below them, all turned towards the player and clear of every cue's path.
#pragma once

#include "engine/core/game_object.h"

namespace Zentri::Hud {

/// Where the HUD stands, for a player of the default height at the origin facing +z; it rises
/// and sinks with a taller or shorter player.
struct HudLayout {
  float sideX = 1.05f;
  float sideY = 1.42f;
  float sideZ = 2.1f;
  /// The side panels turn in by this much, so they face the player's eyes.
  float sideYawDegrees = 28;
  float bigTextY = 2.3f;
  float bigTextZ = 3.2f;
  float littleTextY = 0.72f;
  float littleTextZ = 2.4f;
};

const HudLayout& DefaultHudLayout();

/// The HUD below `parent`; it shows itself while a session is prepared or played.
engine::GameObject& BuildHud(engine::Transform* parent = nullptr);

}  // namespace Zentri::Hud

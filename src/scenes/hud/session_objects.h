// What a class needs in the main scene besides its states: the session counters under "Global",
// the current workout, the link between cues and counters, the calorie counters' installer, the
// song timeline with its sources, the cue factory and the HUD.
#pragma once

#include "engine/core/game_object.h"

namespace Zentri::Hud {

/// The counters and texts, each on its own child of `global`.
void BuildSessionCounters(engine::GameObject& global);

struct SessionObjects {
  /// What the results hide.
  engine::GameObject* playArea;
};

/// Everything else above.
SessionObjects BuildSessionObjects();

}  // namespace Zentri::Hud

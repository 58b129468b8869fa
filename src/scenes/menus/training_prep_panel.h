// The main menu's panel between the playlist editor and the room picker: what is about to be
// played (the playlist, its first song's tempo and waveform), the training intensity, and the way
// on; or why the playlist cannot be played.
#pragma once

#include "engine/core/game_object.h"

namespace Kit {

/// Builds the panel below the menu's root.
engine::GameObject& BuildTrainingPrepPanel(engine::Transform* menu);

}  // namespace Kit

// The environments the game offers, as the environment manager lists them: the locker room and
// the gym by day and by night, the two the player can choose.
#pragma once

#include "engine/core/game_object.h"

namespace Zentri {

/// The object "EnvironmentManager" with its list; it stays for the whole run.
engine::GameObject& BuildEnvironmentManager();

}  // namespace Zentri

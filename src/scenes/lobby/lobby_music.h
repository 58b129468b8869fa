// The lobby's background music object: the music player, held still while the system has the
// controllers.
#pragma once

#include "engine/core/transform.h"

namespace Zentri {

void BuildLobbyMusic(engine::Transform& parent);

}  // namespace Zentri

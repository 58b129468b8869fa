// Joins the room manager to the session above it: the counters it publishes, the class it
// starts, the way it ends one, and the settings that say where the room service is.
#pragma once

#include "app/settings.h"

namespace kordo {

void ConnectMultiplayer(const Settings& settings);

}  // namespace kordo

// Every scene of the game, registered by name before the first world starts.
#pragma once

namespace Zentri {

/// The scene the game starts in.
inline constexpr const char* kFirstScene = "Kordo_Startup";

void RegisterScenes();

}  // namespace Zentri

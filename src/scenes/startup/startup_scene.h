// The scenes of the start-up chain, in the order they load: the first scene with the player's
// rig and the set-up manager, the loader, then (after the locker room) the main scene with the
// game's managers and states, the main menu and the networking scene.
#pragma once

#include "engine/core/scene.h"

namespace Zentri {

inline constexpr const char* kLoaderScene = "Kordo_Loader";
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kMainMenuScene = "Kordo_MainMenu";
inline constexpr const char* kNetworkingScene = "MultiplayerNetworking";

void BuildStartupScene(engine::Scene& scene);
void BuildLoaderScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
void BuildNetworkingScene(engine::Scene& scene);

}  // namespace Zentri

// The gym, where classes are boxed: a tall brick hall with a ring, a row of heavy bags, steel
// beams and tall steel windows, by day and by night. The player stands on the mat at the origin
// facing +z, down the dark, quiet middle of the hall that the cues fly in along.
#pragma once

#include "engine/core/scene.h"

namespace Zentri {

/// The day gym; the tutorials and the multiplayer matches are boxed in it too.
inline constexpr const char* kGymDayScene = "DarAva_Android";
inline constexpr const char* kGymNightScene = "DarAvaNight_Android";
inline constexpr const char* kMultiplayerGymScene = "DarAva_Multiplayer_Android";

void BuildGymDayScene(engine::Scene& scene);
void BuildGymNightScene(engine::Scene& scene);

}  // namespace Zentri

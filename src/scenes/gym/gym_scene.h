// The gym, where classes are boxed: a tall brick hall with a ring, a row of heavy bags, steel
// beams and tall steel windows, by day and by night. The player stands on the mat at the origin
// facing +z, down the dark, quiet middle of the hall that the cues fly in along.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/scene.h"

namespace Zentri {

/// The day gym; the tutorials and the multiplayer matches are boxed in it too.
inline constexpr const char* kGymDayScene = "DarAva_Android";
inline constexpr const char* kGymNightScene = "DarAvaNight_Android";
inline constexpr const char* kMultiplayerGymScene = "DarAva_Multiplayer_Android";

/// The players of a match stand on numbered mats in a row across the hall; mat N carries the
/// spawn point "PlayerSpawnN", N from 1 to this.
inline constexpr int kSpawnPoints = 7;

void BuildGymDayScene(engine::Scene& scene);
void BuildGymNightScene(engine::Scene& scene);
/// The day gym made ready for a match: the ring makes way for a row of numbered mats.
void BuildGymMultiplayerScene(engine::Scene& scene);
/// Where spawn point `number` (1 to kSpawnPoints) stands: the first at the origin, then
/// alternately left and right of it.
glm::vec3 SpawnPosition(int number);

}  // namespace Zentri

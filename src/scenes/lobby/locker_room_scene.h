// "LockerRoom_Android", the lobby: a boutique gym's locker room, dark and warm, with rows of
// lockers, benches and tiles. The player stands at the origin facing the slatted wall that the
// menus stand before.
#pragma once

#include "engine/core/scene.h"

namespace Zentri {

inline constexpr const char* kLockerRoomScene = "LockerRoom_Android";

void BuildLockerRoomScene(engine::Scene& scene);

}  // namespace Zentri

// Future: an arena of glass and light far above a night city. A black mirror floor carries a
// grid that streams towards the player, rings of light turn slowly on both sides, crystals
// float over the stands, circuits run along the walls and the pylons beside the stage pulse in
// new colours. The player stands on a hexagonal stage at the origin, facing +z, down the dark
// middle of the hall.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace Zentri {

inline constexpr const char* kFutureScene = "RIZud_Future_android";

void BuildFutureScene(engine::Scene& scene);
engine::Ref<engine::Texture> FuturePicture();

}  // namespace Zentri

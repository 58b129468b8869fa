// The first scene: the player's eyes and the world they open onto.
#pragma once

#include "engine/core/scene.h"

namespace Zentri {

void BuildStartupScene(engine::Scene& scene);

}  // namespace Zentri

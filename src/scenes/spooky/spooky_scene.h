// Spooky: a churchyard at midnight, behind the ruin of its chapel. Leaning headstones and dead
// trees stand in the long grass on both sides, jack-o'-lanterns grin by the path, candles float
// over the graves and the moon hangs in a violet sky. The player stands on the path at the
// origin, facing +z, with the chapel's broken window behind them.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace Zentri {

inline constexpr const char* kSpookyScene = "Spooky_Android";

void BuildSpookyScene(engine::Scene& scene);
engine::Ref<engine::Texture> SpookyPicture();

}  // namespace Zentri

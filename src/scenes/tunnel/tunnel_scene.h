// The dark tunnel: an old brick railway tunnel under the city, long out of use. A vault of sooty
// brick runs ahead into the dark; an old track lies along the left, a walkway with its pipes and
// cables along the right, and caged lamps glow low on the walls. The player stands on a mat at
// the origin, facing +z, with a street grate behind them that lets a little cold light down.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace Zentri {

inline constexpr const char* kDarkTunnelScene = "DarkTunnel_Android";

void BuildDarkTunnelScene(engine::Scene& scene);
/// The tunnel as its button in the chooser shows it.
engine::Ref<engine::Texture> DarkTunnelPicture();

}  // namespace Zentri

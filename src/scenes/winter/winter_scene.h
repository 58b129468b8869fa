// Winter: a clearing high in the pines on a snowy night. Snow falls softly, snow-laden firs
// close in on both sides, lanterns on posts light a trodden path, and a log cabin with warm
// windows waits behind the player, who stands on the path at the origin, facing +z.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace Zentri {

inline constexpr const char* kWinterScene = "Winter_Android";

void BuildWinterScene(engine::Scene& scene);
engine::Ref<engine::Texture> WinterPicture();

}  // namespace Zentri

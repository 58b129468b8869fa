#include "scenes/scene_list.h"

#include "engine/core/scene.h"
#include "scenes/startup/startup_scene.h"

namespace Zentri {

void RegisterScenes() {
  engine::SceneRegistry::Add(kFirstScene, BuildStartupScene);
}

}  // namespace Zentri

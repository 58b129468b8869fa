// Start-up's loader: loads the locker room, waits for the platform layer, loads the main scene,
// the main menu and the networking scene one after another, each additively, and finally gives
// every camera a fade overlay. The debug switches of Constants choose the authoring or arcade
// path instead of the default one.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Vorta {

class SceneLoadController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loadingCanvas;  // optional
  engine::Ref<engine::GameObject> initialCamera;
  engine::Ref<engine::GameObject> shaderPreloader;

  /// Set once the main scene and a headset are ready.
  static bool isLoadComplete() { return *isLoadComplete_; }

  /// Loads one scene additively and ends when it has loaded; at once when a loaded scene has
  /// that name. A scene that no one registered throws with `errorOnFail`, else is a warning.
  static engine::Routine LoadScene(std::string scene, bool errorOnFail);
  static bool IsSceneLoaded(const std::string& sceneName);

  void Awake() override;

 private:
  engine::Routine Chain();

  static inline engine::Static<bool> isLoadComplete_{false};
};

}  // namespace Vorta

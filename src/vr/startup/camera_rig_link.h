// What start-up and the game states need of the player's camera rig, as hooks the rig fills
// when it exists: its root to move, whether it has finished setting itself up, and turning the
// laser pointers on. An empty hook means there is no rig yet.
#pragma once

#include <functional>

#include "engine/core/statics.h"

namespace engine {
class Transform;
}

namespace Vorta {

struct CameraRigLink {
  static inline engine::Static<std::function<engine::Transform*()>> rig;
  static inline engine::Static<std::function<bool()>> isInitialised;
  static inline engine::Static<std::function<void()>> showLaser;

  /// The rig's root, or null while there is no rig.
  static engine::Transform* Rig() { return *rig ? (*rig)() : nullptr; }
  static bool IsInitialised() { return Rig() && (!*isInitialised || (*isInitialised)()); }
  static void ShowLaser() {
    if (*showLaser) (*showLaser)();
  }
};

}  // namespace Vorta

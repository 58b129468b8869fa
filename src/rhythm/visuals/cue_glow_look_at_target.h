// Keeps a cue's glow turned away from the camera, so its flat halo always faces the player.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri::Kordo {

class CueGlowLookAtTarget : public engine::Component {
 public:
  /// The main camera when none is set in the scene.
  engine::Ref<engine::GameObject> lookAtTarget;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Zentri::Kordo

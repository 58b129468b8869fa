// Keeps a cue's glow turned away from the camera, so its flat halo always faces the player, and
// folds it away as the cue comes close: near the eyes a halo would fill the view and hide the
// cues behind it, while the cue's own body is large enough there to need none.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri::Kordo {

/// The halo's scale for a cue that far from the eyes: whole from `fullDistance` out, shrinking
/// to nothing at `goneDistance`.
float HaloScale(float distance, float fullDistance, float goneDistance);

class CueGlowLookAtTarget : public engine::Component {
 public:
  /// The main camera when none is set in the scene.
  engine::Ref<engine::GameObject> lookAtTarget;
  float fullDistance = 2.0f;
  float goneDistance = 0.8f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Zentri::Kordo

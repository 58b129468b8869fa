// The player's rig as the scenes build it: the tracked head with its camera, both hand anchors
// with their controller models and boxing gloves, and the laser pointer template the rig hangs
// on each hand.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Zentri {

/// Repaints the rig's gloves whenever the cue colour swatch changes, so a glove always wears its
/// hand's colour as the cues show it.
class GlovePaintLink : public engine::Component {
 public:
  void Awake() override;
};

/// The rig's root, named "KordoCameraRig", below `parent`.
engine::GameObject& BuildCameraRig(engine::Transform* parent);

/// One laser pointer: a thin beam along the hand's forward and a dot at its end.
engine::GameObject& BuildLaserPointer(engine::Transform* parent);

}  // namespace Zentri

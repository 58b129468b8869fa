// On the headset camera: a missed block, dodge or squat flashes a brief dark-red vignette at the
// rim of the view. Each such miss adds `intensityIncrement` to an intensity that fades by
// `intensityFade` per second; the vignette shows for `visibleTime` (1 s after the miss, counting
// down), as strong as the intensity against `blurThreshold` allows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "music/moves/move_action.h"
#include "rhythm/cues/move_cue_controller_base.h"

namespace Zentri::Kordo {

class HeadHitEffects : public engine::Component {
 public:
  float intensity = 0;
  float intensityIncrement = 0.3f;
  float intensityFade = 0.15f;
  float blurThreshold = 0.3f;
  /// Set to 1 by such a miss; counts down with the seconds the vignette still shows.
  float visibleTime = 0;
  /// The ring drawn in front of the eyes; its colour's alpha is the vignette's strength.
  engine::Ref<engine::MeshRenderer> vignette;

  /// How strongly the vignette shows now, 0 to 1.
  float VignetteAlpha() const;

  void OnMoveCueEvent(MoveCueControllerBase::MoveCueEvent moveCueEvent,
                      MusicActions::MoveAction moveAction);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri::Kordo

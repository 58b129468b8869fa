// On the headset camera: a missed block, dodge or squat flashes a brief vignette, which fades by
// `intensityFade` per second. The view reads `intensity` (0 none, 1 full) to draw it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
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

  void OnMoveCueEvent(MoveCueControllerBase::MoveCueEvent moveCueEvent,
                      MusicActions::MoveAction moveAction);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri::Kordo

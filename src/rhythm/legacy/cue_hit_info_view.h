// A world-space word of feedback at a cue or a figure: it pops in with a spring, can fade in, or
// fade out while drifting upwards and then remove itself.
#pragma once

#include <string>

#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "music/actions/music_action_performer.h"

namespace Zentri {

class CueHitInfoView : public engine::Component {
 public:
  float scaleInTime = 1.25f;
  engine::Ease scaleEasing = engine::Ease::OutElastic;
  engine::Ref<engine::Text> _label;

  /// Shows the message and pops in; the position is not used.
  void DisplayMessage(const std::string& message, MessagePosition position);
  /// Pops in again, from a hundredth of the scale it has now back to that scale.
  void DoEffect();

  /// Empties the label after `waitTime` seconds.
  engine::Routine ClearCoroutine(float waitTime);
  /// From transparent to opaque over `t` seconds.
  engine::Routine FadeTextToFullAlpha(float t);
  /// To transparent over `t` seconds, rising 1 cm a frame; then the view's object goes.
  engine::Routine FadeTextToZeroAlpha(float t);

  void Awake() override;

 private:
  engine::Tween pop_;
};

}  // namespace Zentri

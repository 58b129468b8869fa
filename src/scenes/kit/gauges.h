// Read-outs that show a share at a glance: a ring filled to a fraction with its figure in the
// middle (results, streaks, goals) and the segment meter built with the kit's colours.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kit {

class RadialGauge : public engine::Component {
 public:
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> figure;
  engine::Ref<engine::Text> caption;

  float Fraction() const { return target_; }
  /// Fills the ring to `fraction` (clamped to 0..1), counting up over the scene's statistics
  /// time unless `animate` is false, and shows `figureText` in the middle.
  void Set(float fraction, const std::string& figureText, bool animate = true);

 private:
  float target_ = 0;
  engine::Tween tween_;
};

}  // namespace Kit

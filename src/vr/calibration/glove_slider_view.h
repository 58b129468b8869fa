// The grip angle setting: a slider in whole degrees and its label. A change is stored in the
// profile, marks the account for saving and is handed to whoever turns the gloves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Vorta {

class GloveSliderView : public engine::Component {
 public:
  engine::Ref<engine::Slider> _degSlider;
  engine::Ref<engine::Text> _valueLabel;

  /// The slider's range in degrees: the grip tilts the fists inward about the forearm, and
  /// beyond this a fist is no longer square to the cues.
  static constexpr float kMinAngle = 0;
  static constexpr float kMaxAngle = 40;

  /// Raised with the stored grip angle after each change; the global events turn the gloves.
  static inline engine::Static<engine::Event<int>> onGripChanged;

  void DisplayValue();
  void UpdateValue();

  void OnEnable() override { DisplayValue(); }
};

}  // namespace Vorta

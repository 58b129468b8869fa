// The audio latency setting: a slider in whole milliseconds and its label. A change is stored in
// the profile (which the timeline reads) and marks the account for saving; the slider and label
// always show the value just stored.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Vorta {

/// A latency in seconds cut down to whole milliseconds.
float RoundLatency(float seconds);
/// "45ms" for 0.045 s.
std::string LatencyLabel(float seconds);

class LatencySlider : public engine::Component {
 public:
  /// Found on first use as the child "LatencySlider" (direct children first).
  engine::Slider* Slider();
  /// Found on first use as the child "LatencyValue".
  engine::Text* ValueLabel();

  void DisplayValue(float value);
  void OnChangeValue(float newValue);

  void OnEnable() override;

 private:
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Text> _label;
};

}  // namespace Vorta

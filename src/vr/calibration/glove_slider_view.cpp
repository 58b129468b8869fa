/*
 * Passes the grip angle from the slider to the profile and redraws slider and label from the
 * stored value.
 */
#include "vr/calibration/glove_slider_view.h"

#include <string>

#include "vr/calibration/profile_calibration.h"

namespace Vorta {

void GloveSliderView::DisplayValue() {
  const auto* values = *ProfileCalibration::current;
  if (!values) return;
  if (auto* slider = _degSlider.Get()) {
    slider->SetValueWithoutNotify(static_cast<float>(values->boxingGripAngle));
  }
  if (auto* label = _valueLabel.Get()) label->SetText(std::to_string(values->boxingGripAngle));
}

void GloveSliderView::UpdateValue() {
  auto* values = *ProfileCalibration::current;
  auto* slider = _degSlider.Get();
  if (!values || !slider) return;
  // The cast drops the fraction: 12.7 is stored as 12, and the redraw below sets the slider back
  // to 12.
  const int angle = static_cast<int>(slider->Value());
  const bool changed = values->boxingGripAngle != angle;
  values->boxingGripAngle = angle;
  DisplayValue();
  if (changed) ProfileCalibration::MarkDirty();
  onGripChanged->Invoke(angle);
}

}  // namespace Vorta

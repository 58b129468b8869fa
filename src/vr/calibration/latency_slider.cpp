/*
 * Takes a raw slider value, cuts it to whole milliseconds, stores it if it differs and redraws
 * both controls from the result. The controls are searched for by name when first needed and then
 * kept, and either may be absent without stopping the other.
 */
#include "vr/calibration/latency_slider.h"

#include <cmath>

#include <fmt/format.h>

#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "vr/calibration/profile_calibration.h"

namespace Vorta {
namespace {

template <class T>
T* FindOn(const engine::GameObject& root, std::string_view name) {
  auto* child = ::Tools::Objects::FindChild(root, name, true);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// Cuts down instead of rounding to the nearest: 0.0457 becomes 45.701, then 45, and returns as
// 0.045.
float RoundLatency(float seconds) {
  // A stored whole millisecond such as 0.045 is a hair below itself as a float; it must stay.
  return std::floor(seconds * 1000 + 1e-3f) / 1000;
}

std::string LatencyLabel(float seconds) {
  // The `g` format keeps six significant digits and drops trailing zeros, so a float a hair below
  // 45 still reads "45ms".
  return fmt::format("{:g}ms", seconds * 1000);
}

engine::Slider* LatencySlider::Slider() {
  if (!_slider) _slider = FindOn<engine::Slider>(gameObject, "LatencySlider");
  return _slider.Get();
}

engine::Text* LatencySlider::ValueLabel() {
  if (!_label) _label = FindOn<engine::Text>(gameObject, "LatencyValue");
  return _label.Get();
}

void LatencySlider::OnEnable() {
  if (auto* values = *ProfileCalibration::current) DisplayValue(values->audioLatency);
}

void LatencySlider::DisplayValue(float value) {
  // Set silently, so writing the rounded value back does not raise another change.
  if (auto* slider = Slider()) slider->SetValueWithoutNotify(value);
  if (auto* label = ValueLabel()) label->SetText(LatencyLabel(value));
}

void LatencySlider::OnChangeValue(float newValue) {
  platform::Log::Info("New value:{}", newValue);
  const float rounded = RoundLatency(newValue);
  auto* values = *ProfileCalibration::current;
  // Compared after rounding, so dragging within the same millisecond marks nothing for saving.
  if (values && values->audioLatency != rounded) {
    values->audioLatency = rounded;
    ProfileCalibration::MarkDirty();
  }
  DisplayValue(rounded);
}

}  // namespace Vorta

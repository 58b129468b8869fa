/*
 * Shows the speed of the last hit as a row of coloured segments. While enabled, the meter listens
 * to cue events; a hit stores the glove's average speed in `_sampledPower`. `Update` turns that
 * into a level from 0 to 1, draws it through `ShowLevel` and lowers the sample for the next frame.
 */
#include "session/feedback/power_meter.h"

#include <algorithm>
#include <cmath>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri {

Vorta::ColorGradient PowerGradient(float p) {
  return Vorta::ColorGradient(
      {{0, {1, 0, 0, 1}}, {p / 2, {0.5f, 0.76f, 0, 1}}, {p, {0, 1, 0, 1}}, {1, {0, 0.2f, 0, 1}}});
}

int LitSegments(float value01, int segments) {
  // Rounds up, so a started segment lights whole: of 10 segments, 0.5 lights 5 and 0.51 lights 6.
  // The small subtraction keeps a float error just above a whole number from lighting one more.
  return std::clamp(static_cast<int>(std::ceil(value01 * static_cast<float>(segments) - 1e-4f)), 0,
                    segments);
}

float PowerMeter::Threshold01() const {
  // A display range of zero or less would make the division meaningless, so the threshold then
  // sits at 0.
  if (_maxSpeedDisplay <= 0) return 0;
  return std::clamp(_currentSpeedThreshold / _maxSpeedDisplay, 0.0f, 1.0f);
}

void PowerMeter::Start() {
  auto* constants = *Constants::instance;
  _currentSpeedThreshold = constants ? constants->EnergyThreshold : 0.0f;
  if (!theCanvas) {
    if (auto* canvas = gameObject.GetComponentInParent<engine::Canvas>()) theCanvas = *canvas;
  }
  ShowLevel(_value);
}

void PowerMeter::OnEnable() {
  // Added and removed in step with enabling, so a disabled meter takes no samples.
  listener_ = Kordo::MoveCueControllerBase::onMoveCueEvent->Add(*this, &PowerMeter::OnMoveCueEvent);
}

void PowerMeter::OnDisable() {
  Kordo::MoveCueControllerBase::onMoveCueEvent->Remove(listener_);
  listener_ = 0;
}

void PowerMeter::OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                                MusicActions::MoveAction /*action*/) {
  if (event != Kordo::MoveCueControllerBase::MoveCueEvent::hit) return;
  if (auto* canvas = theCanvas.Get()) canvas->SetEnabled(true);
  if (_locationHistory) _sampledPower = _locationHistory->_averageSpeed;
}

void PowerMeter::ShowLevel(float value01) {
  if (const float threshold = Threshold01(); threshold != gradientThreshold_) {
    gradient_ = PowerGradient(threshold);
    gradientThreshold_ = threshold;
  }
  const auto& gradient = gradient_;
  const int count = static_cast<int>(_currentPowerSlider.size());
  const int lit = LitSegments(value01, count);
  for (int i = 0; i < count; ++i) {
    auto* segment = _currentPowerSlider[static_cast<std::size_t>(i)].Get();
    if (!segment) continue;
    // The colour is taken at the segment's middle: with 10 segments the first reads the gradient
    // at 0.05 and the last at 0.95.
    const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    segment->SetColor(i < lit ? gradient.GetColorAt(at) : unlitColour);
  }
  if (auto* marker = _maxPowerSlider.Get()) marker->SetValue(Threshold01());
}

void PowerMeter::Update() {
  if (_sampledPower <= 0) return;
  // Punches faster than `_maxSpeedDisplay` fill the meter, no more: at 0.12, a speed of 0.06 gives
  // 0.5 and 0.2 gives 1.
  _value = _maxSpeedDisplay > 0 ? std::clamp(_sampledPower / _maxSpeedDisplay, 0.0f, 1.0f) : 0;
  ShowLevel(_value);
  // The decay is in speed units per second, not in shares of the meter.
  _sampledPower -= static_cast<float>(engine::Time().deltaTime) * decayRate;
}

}  // namespace Zentri

/*
 * Turns a glove's recorded motion into a slider value, an arrow with its text, and a queue of
 * positions. The first two views listen to their list's `_changedEvent` from `Start` until
 * `OnDestroy`, while `DebugShowMoveTracker` samples its tracker every frame.
 */
#include "debug/tools/motion_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Zentri::Robot {

float SpeedOnSlider(float speed, float bottom, float top) {
  // Equal bounds would divide by zero, so the scale becomes a step: 1 above the bound, 0 at or
  // below it.
  if (top == bottom) return speed > top ? 1.0f : 0.0f;
  // From 0 to 0.12, a speed of 0.03 gives 0.25.
  return std::clamp((speed - bottom) / (top - bottom), 0.0f, 1.0f);
}

std::string VectorText(glm::vec3 v) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

void ControllerSpeedView::Start() {
  if (!_locationHistory) return;
  listener_ = _locationHistory->_changedEvent.Add(*this, &ControllerSpeedView::ShowSpeed);
}

void ControllerSpeedView::OnDestroy() {
  if (_locationHistory && listener_) _locationHistory->_changedEvent.Remove(listener_);
  listener_ = 0;
}

// Reads the list without a null check because it runs only as the listener that `Start` adds when
// there is a list.
void ControllerSpeedView::ShowSpeed() {
  if (auto* slider = _slider.Get()) {
    // The slider's own range shows the span from the bottom speed to the top one.
    const float t = SpeedOnSlider(_locationHistory->_averageSpeed, _speedAtBottom, _speedAtTop);
    slider->SetValue(slider->MinValue() + t * (slider->MaxValue() - slider->MinValue()));
  }
}

bool EnergyView::Shows(const PointList& list, float threshold) {
  // Strictly above, so a list without energy stays hidden even at a threshold of 0.
  return glm::length(list._energyVector) > threshold;
}

void EnergyView::Start() {
  if (!_pointList) return;
  listener_ = _pointList->_changedEvent.Add(*this, &EnergyView::UpdateView);
  // Sets the view once by hand; otherwise it would keep the scene's state until the list first
  // changes.
  UpdateView();
}

void EnergyView::OnDestroy() {
  if (_pointList && listener_) _pointList->_changedEvent.Remove(listener_);
  // Zero stands for no listener, so a second call removes nothing.
  listener_ = 0;
}

void EnergyView::UpdateView() {
  if (!_pointList) return;
  const auto* constants = *Constants::instance;
  // Without the constants the threshold is 0, and the slightest energy shows.
  const bool shows = Shows(*_pointList, constants ? constants->EnergyThreshold : 0.0f);
  if (auto* arrow = _arrowTransform.Get()) {
    if (arrow->gameObject.ActiveSelf() != shows) arrow->gameObject.SetActive(shows);
  }
  if (auto* label = _infoLabel.Get()) {
    label->SetText(shows ? VectorText(_pointList->_energyVector) : std::string());
  }
}

void DebugShowMoveTracker::Update() {
  auto* tracker = _moveTracker.Get();
  // While the tracker is missing or disabled, the queue keeps its last positions.
  if (!tracker || !tracker->IsActiveAndEnabled()) return;
  _pointQueue.Add(tracker->transform.LocalPosition());
  // Follows the template's count each frame, but stays at one or more: 12 points give 12, an empty
  // template gives 1.
  _pointQueue._size = std::max(1, _motionTemplate1.Count());
}

}  // namespace Zentri::Robot

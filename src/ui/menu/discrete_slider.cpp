/*
 * Turns a level into flashes and lets time put them out. SetValue only lights segments, from the
 * bottom up; those above the level are left to fade, so a steady level has to be set again within
 * the afterglow to stay lit. Each segment ages its own flash in Update and writes its colour and
 * fade to its image.
 */
#include "ui/menu/discrete_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri {

// With 9 segments, 0.55 gives 5.5 and lights 5, 0.9 lights all 9, and 1 gives 10, which the clamp
// cuts to 9. A negative value lights none.
int SegmentsLit(float value01, int segments) {
  if (segments <= 0) return 0;
  // value / (1 / (n + 1)), with a hair of slack so that 0.3 of 9 segments lights three.
  const int lit = static_cast<int>(std::floor(value01 * static_cast<float>(segments + 1) + 1e-4f));
  return std::clamp(lit, 0, segments);
}

float AfterglowAlpha(float elapsed, float afterglowTime) {
  // A zero or negative afterglow returns here, before the division. With 0.5 seconds, the alpha
  // 0.125 seconds after the flash is 0.75.
  if (afterglowTime <= 0 || elapsed > afterglowTime) return 0;
  return 1 - elapsed / afterglowTime;
}

engine::Image* DiscreteSliderSegment::Image() {
  if (!_image) {
    if (auto* image = GetComponent<engine::Image>()) _image = engine::Ref<engine::Image>(*image);
  }
  return _image.Get();
}

float DiscreteSliderSegment::Alpha() const {
  return _state == State::Off ? 0 : AfterglowAlpha(_timeSinceFlash, _afterglowTime);
}

void DiscreteSliderSegment::Apply() {
  // The alpha of the stored colour is ignored in favour of the fade, so recolouring a dark segment
  // does not light it.
  if (auto* image = Image()) image->SetColor({_color.r, _color.g, _color.b, Alpha()});
}

void DiscreteSliderSegment::SetColor(glm::vec4 color) {
  _color = color;
  Apply();
}

void DiscreteSliderSegment::Flash(float afterglowTime) {
  _afterglowTime = afterglowTime;
  _timeSinceFlash = 0;
  _state = State::AfterGlow;
  Apply();
}

void DiscreteSliderSegment::Awake() {
  Apply();
}

void DiscreteSliderSegment::Update() {
  if (_state == State::AfterGlow) {
    _timeSinceFlash += static_cast<float>(engine::Time().deltaTime);
    if (_timeSinceFlash > _afterglowTime) _state = State::Off;
  }
  Apply();
}

const std::vector<engine::Ref<DiscreteSliderSegment>>& DiscreteSlider::Segments() {
  if (!gathered_) {
    // Set before the search, so the children are gathered once; segments added later are not
    // picked up.
    gathered_ = true;
    auto found = gameObject.GetComponentsInChildren<DiscreteSliderSegment>(true);
    // Walked backwards: the last child found becomes index 0, the bottom of the meter.
    for (auto it = found.rbegin(); it != found.rend(); ++it) _segments.emplace_back(**it);
  }
  return _segments;
}

void DiscreteSlider::UpdateSegmentColors(const Vorta::ColorGradient& colorGradient, float) {
  const auto& segments = Segments();
  const float n = static_cast<float>(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (auto* segment = segments[i].Get()) {
      segment->SetColor(colorGradient.GetColorAt((static_cast<float>(i) + 0.5f) / n));
    }
  }
}

void DiscreteSlider::SetValue(float newValue) {
  const auto& segments = Segments();
  const int lit = SegmentsLit(newValue, static_cast<int>(segments.size()));
  for (int i = 0; i < lit; ++i) {
    if (auto* segment = segments[i].Get()) segment->Flash(_segmentsAfterglowTime);
  }
}

}  // namespace Zentri

// A level meter of separate segments: setting a value flashes the segments up to it, and each
// flashed segment fades out over its afterglow, so a rising level reads as a lit bar and a
// dropping one as a fading trail.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "vr/rig/color_gradient.h"

namespace Zentri {

/// How many of `segments` a value from 0 to 1 lights: a full meter needs the whole value, and
/// each segment stands for one step of 1 / (segments + 1).
int SegmentsLit(float value01, int segments);
/// A segment's alpha `elapsed` seconds after its flash; 0 once the afterglow is over.
float AfterglowAlpha(float elapsed, float afterglowTime);

class DiscreteSliderSegment : public engine::Component {
 public:
  enum class State { Off = 0, AfterGlow = 1 };

  void SetColor(glm::vec4 color);
  /// Lights the segment fully; it fades out over `afterglowTime` seconds.
  void Flash(float afterglowTime);
  State state() const { return _state; }
  float Alpha() const;

  /// Dark until its first flash.
  void Awake() override;
  void Update() override;

 private:
  engine::Image* Image();
  void Apply();

  engine::Ref<engine::Image> _image;
  float _afterglowTime = 0;
  float _timeSinceFlash = 0;
  glm::vec4 _color{1};
  State _state = State::Off;
};

class DiscreteSlider : public engine::Component {
 public:
  float _segmentsAfterglowTime = 0.5f;

  /// Segment i of n takes the gradient's colour at (i + 0.5) / n. The threshold is kept for
  /// the callers' sake and does not change the colours.
  void UpdateSegmentColors(const Vorta::ColorGradient& colorGradient, float threshold01);
  void SetValue(float newValue);
  /// The segments from the bottom of the meter up.
  const std::vector<engine::Ref<DiscreteSliderSegment>>& Segments();

 private:
  std::vector<engine::Ref<DiscreteSliderSegment>> _segments;
  bool gathered_ = false;
};

}  // namespace Zentri

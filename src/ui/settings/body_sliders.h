// The weight and height sliders of the settings panel. Each shows the profile's value with its
// metric and imperial readouts while it moves, and keeps the value in the profile when the
// trigger is let go, whether the player dragged or only clicked along the track (and marks the
// account changed, so quitting writes it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Zentri {

/// Sits on the slider's own object, where the end of its drag is delivered.
class WeightSliderView : public engine::Component,
                         public engine::IEndDragHandler,
                         public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Text> _kgLabel;
  engine::Ref<engine::Text> _lbsLabel;
  engine::Ref<engine::Slider> _slider;

  /// Writes the whole kilograms of `kg` to the slider and both labels.
  void Show(float kg);

  /// On start as well as on enable: the references are set after the view is added.
  void Start() override { OnEnable(); }
  void OnEnable() override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  /// Keeps the slider's value in the profile.
  void Store();
};

class HeightSliderView : public engine::Component,
                         public engine::IEndDragHandler,
                         public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Text> _cmLabel;
  engine::Ref<engine::Text> _ftLabel;
  engine::Ref<engine::Slider> _cmSlider;

  void Show(float cm);

  /// On start as well as on enable: the references are set after the view is added.
  void Start() override { OnEnable(); }
  void OnEnable() override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  /// Keeps the slider's value in the profile.
  void Store();
};

}  // namespace Zentri

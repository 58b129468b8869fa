// The punch-power meter of the game screen: at each hit it flashes up to the speed of the punch
// (the glove's recent average speed) in segments from red through green, and sinks again.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "music/moves/move_action.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/scoring/point_list.h"
#include "vr/rig/color_gradient.h"

namespace Zentri {

/// Red at no speed, green at the energy threshold `p` (0..1 of the meter), dark green at full.
Vorta::ColorGradient PowerGradient(float p);
/// How many of `segments` a level of `value01` lights.
int LitSegments(float value01, int segments);

class PowerMeter : public engine::Component {
 public:
  /// The glove positions whose average speed is the punch speed; it must outlive the meter.
  PointQueue* _locationHistory = nullptr;
  float _maxSpeedDisplay = 0.12f;
  float _value = 0;
  float _currentSpeedThreshold = 0;
  /// The segments, lowest first; lit ones take the gradient's colour, the rest a dim one.
  std::vector<engine::Ref<engine::Image>> _currentPowerSlider;
  /// Marks the threshold; optional.
  engine::Ref<engine::Slider> _maxPowerSlider;
  float decayRate = 2;
  float _sampledPower = 0;
  engine::Ref<engine::Canvas> theCanvas;
  glm::vec4 unlitColour{1, 1, 1, 0.08f};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event,
                      MusicActions::MoveAction action);
  void ShowLevel(float value01);
  float Threshold01() const;
  engine::ListenerId listener_ = 0;
  // The segments' gradient, made again only when the threshold moves: the level is shown each
  // frame while a punch's power fades.
  Vorta::ColorGradient gradient_ = PowerGradient(0);
  float gradientThreshold_ = 0;
};

}  // namespace Zentri

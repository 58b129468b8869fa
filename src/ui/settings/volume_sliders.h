// The volume sliders of the settings panel: each shows one of the sound manager's volumes and
// sets it when moved; the manager keeps it in the profile and marks the account changed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
}

namespace Zentri {

class VolumeSliders : public engine::Component {
 public:
  /// The sliders run from 0 to kSliderRange; the manager's volumes from 0 to 1.
  static constexpr float kSliderRange = 100;

  engine::Ref<engine::Slider> globalVolumeSlider;
  engine::Ref<engine::Slider> sfxVolumeSlider;
  engine::Ref<engine::Slider> ambientVolumeSlider;

  void GlobalVolumeChanged();
  void SFXVolumeChanged();
  void AmbientVolumeChanged();

  /// Sets every slider from the manager again, quietly.
  void ShowVolumes();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
  bool showing_ = false;
};

}  // namespace Zentri

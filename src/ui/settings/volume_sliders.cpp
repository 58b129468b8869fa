/*
 * Carries volumes both ways between three sliders and the sound manager. A moved slider sets its
 * volume there, and the manager's change event leads back to ShowVolumes, which writes all three
 * sliders while showing_ stops that write from setting the volumes again.
 */
#include "ui/settings/volume_sliders.h"

#include "engine/ui/slider.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri {

namespace {

using SoundEffects::SoundEffectManager;

// The slider must exist, which the callers test first. A value of 50 gives 0.5.
float VolumeOf(const engine::Ref<engine::Slider>& slider) {
  return slider->Value() / VolumeSliders::kSliderRange;
}

void Show(const engine::Ref<engine::Slider>& slider, float volume) {
  // With notify, so the slider's own readout follows; the view ignores the echo.
  if (auto* s = slider.Get()) s->SetValue(volume * VolumeSliders::kSliderRange);
}

}  // namespace

void VolumeSliders::ShowVolumes() {
  // Without the flag, each slider set here would write its volume back to the manager while the
  // others still wait their turn.
  showing_ = true;
  Show(globalVolumeSlider, SoundEffectManager::GlobalVolume());
  Show(sfxVolumeSlider, SoundEffectManager::SoundEffectVolume());
  Show(ambientVolumeSlider, SoundEffectManager::AmbientVolume());
  showing_ = false;
}

void VolumeSliders::GlobalVolumeChanged() {
  if (showing_) return;
  if (globalVolumeSlider) SoundEffectManager::SetGlobalVolume(VolumeOf(globalVolumeSlider));
}

void VolumeSliders::SFXVolumeChanged() {
  if (showing_) return;
  if (sfxVolumeSlider) SoundEffectManager::SetSoundEffectVolume(VolumeOf(sfxVolumeSlider));
}

void VolumeSliders::AmbientVolumeChanged() {
  if (showing_) return;
  if (ambientVolumeSlider) SoundEffectManager::SetAmbientVolume(VolumeOf(ambientVolumeSlider));
}

void VolumeSliders::Start() {
  // Each slider is paired with its handler, which ignores the value passed and reads the slider
  // itself.
  for (auto [slider, changed] :
       {std::pair{&globalVolumeSlider, &VolumeSliders::GlobalVolumeChanged},
        std::pair{&sfxVolumeSlider, &VolumeSliders::SFXVolumeChanged},
        std::pair{&ambientVolumeSlider, &VolumeSliders::AmbientVolumeChanged}}) {
    if (auto* s = slider->Get())
      s->onValueChanged.Add(*this, [this, changed](float) { (this->*changed)(); });
  }
  // Another profile, or another screen, may move a volume while the panel is open.
  listener_ = SoundEffectManager::onChangeVolumeEvent->Add([this] { ShowVolumes(); });
  ShowVolumes();
}

void VolumeSliders::OnEnable() {
  ShowVolumes();
}

void VolumeSliders::OnDestroy() {
  // The listener's lambda holds this object, so it must not outlive it.
  SoundEffectManager::onChangeVolumeEvent->Remove(listener_);
}

}  // namespace Zentri

/*
 * Ties the weight and height sliders to the profile's settings. While a slider moves, its listener
 * calls Show, which redraws the readouts and stores nothing. Store writes the profile when a drag
 * ends or the pointer goes up. Enabling attaches the listener and brings the stored value back
 * through Show.
 */
#include "ui/settings/body_sliders.h"

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "ui/settings/body_readouts.h"
#include "vr/calibration/profile_calibration.h"

namespace Zentri {

namespace {

// Null while there is no account manager or no current profile; the views then neither load nor
// store.
Profiles::ProfileSettings* Settings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings : nullptr;
}

/// Makes `show` the slider's only value-changed listener, so nothing else reacts to a move.
template <class View>
void Listen(View& view, engine::Slider& slider) {
  slider.onValueChanged.Clear();
  slider.onValueChanged.Add(view, [&view](float value) { view.Show(value); });
}

}  // namespace

void WeightSliderView::Show(float kg) {
  const auto readout = ReadWeight(kg);
  // Set without notifying, because the slider's listener calls this very method. The handle also
  // snaps to whole kilograms: 80.7 puts it at 80.
  if (auto* s = _slider.Get()) s->SetValueWithoutNotify(static_cast<float>(readout.kg));
  if (auto* t = _kgLabel.Get()) t->SetText(std::to_string(readout.kg) + " kg");
  if (auto* t = _lbsLabel.Get()) t->SetText(std::to_string(readout.lbs) + " lb");
}

void WeightSliderView::OnEnable() {
  // Listen clears the slider's listeners before adding one, so running this from Start and again
  // on each enable does not pile them up.
  if (auto* s = _slider.Get()) Listen(*this, *s);
  if (auto* settings = Settings()) Show(settings->weightKg);
}

// Store reads the slider at that moment, so if a drag brings both this event and a pointer up, the
// second writes the same value again.
void WeightSliderView::OnEndDrag(engine::PointerEventData&) {
  Store();
}

void WeightSliderView::OnPointerUp(engine::PointerEventData&) {
  Store();
}

void WeightSliderView::Store() {
  auto* settings = Settings();
  if (!settings || !_slider) return;
  settings->weightKg = static_cast<float>(static_cast<int>(_slider->Value()));
  Profiles::Profile::SaveChanges();
}

void HeightSliderView::Show(float cm) {
  if (auto* s = _cmSlider.Get()) s->SetValueWithoutNotify(cm);
  if (auto* t = _cmLabel.Get()) t->SetText(std::to_string(static_cast<int>(cm)) + " cm");
  if (auto* t = _ftLabel.Get()) t->SetText(FeetAndInches(cm));
}

void HeightSliderView::OnEnable() {
  if (auto* s = _cmSlider.Get()) Listen(*this, *s);
  if (auto* settings = Settings()) Show(static_cast<float>(settings->heightCm));
}

void HeightSliderView::OnEndDrag(engine::PointerEventData&) {
  Store();
}

void HeightSliderView::OnPointerUp(engine::PointerEventData&) {
  Store();
}

void HeightSliderView::Store() {
  auto* settings = Settings();
  if (!settings || !_cmSlider) return;
  settings->heightCm = static_cast<std::int32_t>(_cmSlider->Value());
  // The calibration keeps its own copy of the height, which it writes back on every save.
  if (auto* calibration = *Vorta::ProfileCalibration::current) {
    // Taken from the stored whole number, not from the slider, so that the two copies of the
    // height match.
    calibration->heightCm = settings->heightCm;
  }
  Profiles::Profile::SaveChanges();
}

}  // namespace Zentri

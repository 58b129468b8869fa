/*
 * Mirrors the shared analysis progress in a bar and two labels while enabled: OnEnable subscribes
 * DisplayValue to its changes, OnDisable ends the subscription, and listener_ holds the id in
 * between, 0 meaning none.
 */
#include "ui/training/music_analysis_progress_view.h"

#include <cmath>

#include "content/tracks/music_analysis_progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::MusicAnalysisProgress;

std::string ProgressPercentText(float value) {
  // Values outside 0 to 1 are clamped first: -0.2 reads 0% and 1.3 reads 100%.
  const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
  return std::to_string(static_cast<int>(std::floor(clamped * 100))) + "%";
}

void MusicAnalysisProgressView::OnEnable() {
  auto* progress = *MusicAnalysisProgress::instance;
  if (!progress) return;
  listener_ = progress->_changedEvent.Add(*this, &MusicAnalysisProgressView::DisplayValue);
  // Draws the present state at once, without waiting for the next change.
  DisplayValue(*progress);
}

void MusicAnalysisProgressView::OnDisable() {
  if (auto* progress = *MusicAnalysisProgress::instance; progress && listener_) {
    progress->_changedEvent.Remove(listener_);
  }
  listener_ = 0;
}

void MusicAnalysisProgressView::DisplayValue(MusicAnalysisProgress& progress) {
  if (auto* bar = _slider.Get()) bar->SetFillAmount(progress.value());
  if (auto* label = _valueLabel.Get()) label->SetText(ProgressPercentText(progress.value()));
  if (auto* label = _infoLabel.Get()) {
    label->SetText(progress.song.empty() ? progress.info()
                                         : progress.song + ": " + progress.info());
  }
}

}  // namespace Zentri::Kordo::UI

/*
 * Maps the progress of one analysis step onto its share of the whole run and tells listeners of
 * each change.
 */
#include "content/tracks/music_analysis_progress.h"

#include <algorithm>

namespace Zentri::WorkoutDefinition {

void MusicAnalysisProgress::Awake() {
  instance = this;
}

void MusicAnalysisProgress::OnDestroy() {
  // A newer instance that has taken over is left registered.
  if (*instance == this) instance = nullptr;
}

void MusicAnalysisProgress::value(float v) {
  const float t = std::clamp(v, 0.0f, 1.0f);
  // At t = 1 the upper bound is used as it is, since rounding in the formula could miss the exact
  // 1 tested below. In the range 0 to 0.7, 0.5 gives 0.35.
  _value = t >= 1 ? _subProgressMax : _subProgressMin + (_subProgressMax - _subProgressMin) * t;
  _changedEvent.Invoke(*this);
  if (_value == 1) _completeEvent.Invoke();
}

void MusicAnalysisProgress::info(std::string text) {
  _info = std::move(text);
  _changedEvent.Invoke(*this);
}

MusicAnalysisProgress& MusicAnalysisProgress::Subprogress(float subMin, float subMax) {
  _subProgressMin = subMin;
  _subProgressMax = subMax;
  return *this;
}

}  // namespace Zentri::WorkoutDefinition

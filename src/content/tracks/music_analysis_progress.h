// How far the analysis of a player's song has come, from 0 to 1, and what it is doing. Each step
// of the analysis narrows the range its own progress maps onto (the beat tracker 0 to 0.7, the
// energies to 0.85, the segments to 0.95, storing to 1); views listen to the changes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutDefinition {

class MusicAnalysisProgress : public engine::Component {
 public:
  static inline engine::Static<MusicAnalysisProgress*> instance{nullptr};

  engine::Event<MusicAnalysisProgress&> _changedEvent;
  engine::Event<> _completeEvent;
  float _subProgressMin = 0;
  float _subProgressMax = 1;

  float value() const { return _value; }
  /// Maps `v` (clamped to 0..1) into the current range and tells the listeners; exactly 1
  /// completes the analysis.
  void value(float v);
  const std::string& info() const { return _info; }
  void info(std::string text);
  /// Back to the start of the current range.
  void Reset() { value(0); }
  void Set(float v) { value(v); }
  /// Sets the range later values map onto; ranges are absolute, never nested.
  MusicAnalysisProgress& Subprogress(float subMin, float subMax);
  /// The song being analysed, or empty when none is.
  std::string song;
  bool Running() const { return !song.empty(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  float _value = 0;
  std::string _info;
};

}  // namespace Zentri::WorkoutDefinition

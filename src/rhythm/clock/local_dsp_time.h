// The pausable audio clock every timing of the rhythm engine is measured on: the mixer's DSP
// time less the time spent paused. A pause is taken off only when it ends, so readers stop
// reading the clock while it is paused.
#pragma once

#include "engine/core/statics.h"

namespace Zentri {

class LocalDspTime {
 public:
  static double Value();
  static double FromGlobal(double globalTime) { return globalTime - *_totalPauseTime; }
  static double ToGlobal(double localTime) { return localTime + *_totalPauseTime; }
  static bool IsPaused() { return *_isPaused; }

  /// Forgets every pause: the clock equals the DSP time again.
  static void Reset();
  /// A call that would not change the paused state is ignored.
  static void Pause(bool on);

 private:
  /// The current world's mixer clock.
  static double DspTime();

  static inline engine::Static<bool> _isPaused{false};
  static inline engine::Static<double> _totalPauseTime{0.0};
  static inline engine::Static<double> _pausedAt{-1.0};
};

}  // namespace Zentri

/*
 * Keeps the total paused time that the local clock subtracts.
 */
#include "rhythm/clock/local_dsp_time.h"

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace Zentri {

double LocalDspTime::DspTime() {
  return engine::World::Current().GetService<engine::Mixer>().DspTime();
}

double LocalDspTime::Value() {
  return DspTime() - *_totalPauseTime;
}

void LocalDspTime::Reset() {
  _totalPauseTime = 0.0;
  _pausedAt = -1.0;
  _isPaused = false;
}

void LocalDspTime::Pause(bool on) {
  // A repeated pause would move _pausedAt forward and lose the span already waited.
  if (on == *_isPaused) return;
  _isPaused = on;
  if (on) {
    _pausedAt = DspTime();
  } else {
    *_totalPauseTime += DspTime() - *_pausedAt;
    _pausedAt = -1.0;
  }
}

}  // namespace Zentri

// The fixed tempo of a piece of music, kept with a song of the name-based choreography: beats
// per minute and where the first beat falls.
#pragma once

#include "engine/records/record.h"

namespace Zentri {

struct SyncSourceBpm {
  float _bpm = 0;
  /// Seconds from the start of the music to its first beat.
  float _firstBeatOffset = 0;

  bool IsActive() const { return _bpm > 0; }

  KORDO_FIELDS(_bpm, _firstBeatOffset)
};

}  // namespace Zentri

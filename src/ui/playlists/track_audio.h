// Loading a library track's audio for a menu (a preview, a waveform). The load itself runs on the
// track library, which outlives every menu: a menu that closes mid-load only stops waiting, and
// never leaves the track half loaded for the class that plays it next.
#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}

namespace Zentri::Kordo::UI {

/// Waits until the track's audio is loaded or has failed, starting the load when needed.
engine::Routine AwaitTrackAudio(std::shared_ptr<WorkoutDefinition::TrackDefinition> track);

}  // namespace Zentri::Kordo::UI

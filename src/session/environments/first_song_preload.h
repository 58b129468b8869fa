// Loading a class's first song while the view is black, so that the class can start on time
// once its environment is there.
#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri {

/// The track of the workout's first song; none for a workout without songs.
std::optional<std::string> FirstSongTrack(const WorkoutDefinition::WorkoutPlaylist& workout);

/// Loads the audio of the first song of `workout` through the track library. A workout without
/// songs has nothing to load; an unknown track or audio that fails is logged as
/// "Preload failed" and the routine ends.
engine::Routine PreloadFirstSong(const WorkoutDefinition::WorkoutPlaylist& workout);

}  // namespace Zentri

// Writes the cues of every song of a training playlist from the song's analysed beats, at the
// player's training intensity.
#pragma once

#include "content/workouts/workout_playlist.h"
#include "profiles/account/profile_settings.h"

namespace Zentri {

void GenerateTrainingCues(WorkoutDefinition::WorkoutPlaylist& playlist,
                          Profiles::TrainingDifficulty difficulty);

}  // namespace Zentri

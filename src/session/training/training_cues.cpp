#include "session/training/training_cues.h"

#include "platform/log/log.h"

namespace Zentri {

void GenerateTrainingCues(WorkoutDefinition::WorkoutPlaylist& playlist,
                          Profiles::TrainingDifficulty) {
  platform::Log::Error("There is no choreography to write the cues of {} with",
                       playlist.definition ? playlist.definition->workoutName : "a playlist");
}

}  // namespace Zentri

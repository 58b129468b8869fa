/*
 * Passes the playlist to the shared choreography generator, which fills in the songs' cues in
 * place.
 */
#include "session/training/training_cues.h"

#include "platform/log/log.h"
#include "rhythm/choreography/music_action_factory.h"

namespace Zentri {

void GenerateTrainingCues(WorkoutDefinition::WorkoutPlaylist& playlist,
                          Profiles::TrainingDifficulty difficulty) {
  auto* generator = *Procedural::V1::MusicActionFactory::instance;
  // Only logged: the playlist stays as it was, and GameStateTraining refuses a song that has no
  // cue list.
  if (!generator) {
    platform::Log::Error("There is no choreography to write the cues of {} with",
                         playlist.definition ? playlist.definition->workoutName : "a playlist");
    return;
  }
  generator->GenerateActionSequence(Procedural::V1::GameMode::Kordo_Training, playlist,
                                    static_cast<int>(difficulty));
}

}  // namespace Zentri

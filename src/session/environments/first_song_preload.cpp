/*
 * Takes the first song's audio through its load states, waiting at each, until it is loaded or has
 * failed. Failures are logged and the routine simply ends, so a caller that needs to know the
 * outcome has to look at the track's status.
 */
#include "session/environments/first_song_preload.h"

#include <memory>

#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_playlist.h"
#include "platform/log/log.h"

namespace Zentri {

using WorkoutDefinition::AudioClipStatus;

std::optional<std::string> FirstSongTrack(const WorkoutDefinition::WorkoutPlaylist& workout) {
  if (!workout.songs || workout.songs->empty()) return std::nullopt;
  return workout.songs->front().trackDataName;
}

engine::Routine PreloadFirstSong(const WorkoutDefinition::WorkoutPlaylist& workout) {
  // Taken now: the workout may change hands while the audio loads.
  const auto track = FirstSongTrack(workout);
  if (!track) co_return;
  auto* library = *WorkoutDefinition::TrackDataManager::instance;
  // Held as a shared pointer so that the definition outlives the waits below.
  std::shared_ptr<WorkoutDefinition::TrackDefinition> definition =
      library ? library->GetTrackDefinition(*track) : nullptr;
  if (!definition) {
    platform::Log::Warning("Preload failed: there is no track {}", *track);
    co_return;
  }
  // A status of Loaded without a clip would skip the load on the next line; Pending makes sure
  // that it runs.
  if (!definition->audioClip) definition->SetStatus(AudioClipStatus::Pending);
  if (definition->Status() != AudioClipStatus::Loaded) co_await definition->LoadAudioClip();
  co_await engine::While([&] { return definition->Status() == AudioClipStatus::Loading; });
  // The load can stop at this state with a conversion still to do, so success is judged only after
  // it.
  if (definition->Status() == AudioClipStatus::WaitForOgg) {
    co_await definition->WaitAndConvertOgg();
  }
  if (definition->Status() != AudioClipStatus::Loaded) {
    platform::Log::Warning("Preload failed: the audio of {} did not load", *track);
  }
}

}  // namespace Zentri

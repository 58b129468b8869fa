/*
 * Brings one track's audio to a settled state by reading its status, starting the load or the Ogg
 * conversion on the library, and waiting until that status moves on.
 */
#include "ui/playlists/track_audio.h"

#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::TrackDataManager;

engine::Routine AwaitTrackAudio(std::shared_ptr<WorkoutDefinition::TrackDefinition> track) {
  auto* library = *TrackDataManager::instance;
  if (!track || !library) co_return;
  // A track marked Loaded but holding no clip has nothing to play; put back to Pending, it passes
  // the test below and is loaded again.
  if (!track->audioClip && track->Status() == AudioClipStatus::Loaded) {
    track->SetStatus(AudioClipStatus::Pending);
  }
  const auto status = track->Status();
  if (status == AudioClipStatus::Pending || status == AudioClipStatus::Failed) {
    library->StartRoutine(track->LoadAudioClip());
  }
  co_await engine::While([track] { return track->Status() == AudioClipStatus::Loading; });
  if (track->Status() == AudioClipStatus::WaitForOgg) {
    library->StartRoutine(track->WaitAndConvertOgg());
    co_await engine::While([track] { return track->Status() == AudioClipStatus::WaitForOgg; });
  }
}

}  // namespace Zentri::Kordo::UI

// Loading a workout's song audio before it plays, and handing each clip to its song's first audio
// action, which is what the sequencer schedules.
#include <cstddef>

#include "content/tracks/track_definition.h"
#include "content/workouts/workout_playlist.h"
#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

bool ForceAudioFail() {
  auto* constants = *Constants::instance;
  return constants && constants->forceAudioFail;
}

bool Settled(const TrackDefinition& track) {
  const auto status = track.Status();
  return status == AudioClipStatus::Loaded || status == AudioClipStatus::Failed;
}

/// Starts the song's audio loading and waits until the load has left Loading; a package track
/// is then converted from its decoded samples. Nothing for an unknown track.
engine::Routine LoadSongAudio(SongDefinition& song, std::size_t songIndex) {
  auto* track = song.ResolveTrackDefinition();
  co_await engine::NextFrame();
  if (!track) co_return;
  if (!track->audioClip && track->Status() == AudioClipStatus::Loaded) {
    track->SetStatus(AudioClipStatus::Pending);
  }
  const auto status = track->Status();
  if (status == AudioClipStatus::Pending || status == AudioClipStatus::Failed) {
    platform::Log::Info("Forcing track to load {}", songIndex);
    co_await track->LoadAudioClip();
  }
  // Another preload of the same track may have started the load; it is awaited, not repeated.
  co_await engine::While([track] { return track->Status() == AudioClipStatus::Loading; });
  if (track->Status() == AudioClipStatus::WaitForOgg) co_await track->WaitAndConvertOgg();
}

/// Gives the loaded clip to the song's first audio action; false when there is no clip.
bool AttachSongAudio(SongDefinition& song) {
  auto* track = song.trackDefinition.get();
  if (track && ForceAudioFail()) {
    track->FreeTrackData();
    track->SetStatus(AudioClipStatus::Failed);
  }
  if (!track || track->Status() != AudioClipStatus::Loaded) {
    platform::Log::Warning("Preload failed");
    return false;
  }
  if (!song.musicActionList || song.musicActionList->empty()) return true;
  if (auto* audio = song.GetFirstAudioAction()) {
    audio->audioClip = track->audioClip;
  } else {
    platform::Log::Warning("Audio Action not found for song {}", song.trackDataName);
  }
  return true;
}

}  // namespace

engine::Routine WorkoutPlaylist::PreloadTrack(std::size_t songIndex) {
  if (!songs || songIndex >= songs->size()) {
    platform::Log::Warning("Preload failed: the workout has no song {}", songIndex);
    co_return;
  }
  auto& song = (*songs)[songIndex];
  co_await LoadSongAudio(song, songIndex);
  if (auto* track = song.trackDefinition.get()) {
    co_await engine::Until([track] { return Settled(*track); });
  }
  AttachSongAudio(song);
}

engine::Routine WorkoutPlaylist::PreloadTracks() {
  if (songs) {
    for (std::size_t i = 0; i < songs->size(); ++i) co_await LoadSongAudio((*songs)[i], i);
    for (auto& song : *songs) {
      if (auto* track = song.trackDefinition.get()) {
        co_await engine::Until([track] { return Settled(*track); });
      }
      AttachSongAudio(song);
    }
  }
  co_await engine::NextFrame();
}

}  // namespace Zentri::WorkoutDefinition

#include "content/lobby_music/locker_room_music_player.h"

#include <algorithm>

#include "content/lobby_music/lobby_tracks.h"
#include "content/tracks/track_data_manager.h"
#include "core/fade/screen_fade.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::SoundEffects {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::TrackDataManager;
using WorkoutDefinition::TrackDefinition;

void LockerRoomMusicPlayer::Mute() {
  auto* playing = source.Get();
  if (!playing) return;
  paused = true;
  playing->Pause();
}

void LockerRoomMusicPlayer::UnMute() {
  auto* playing = source.Get();
  if (!playing) return;
  paused = false;
  playing->UnPause();
}

void LockerRoomMusicPlayer::Start() {
  StartRoutine(WaitForLibrary());
}

engine::Routine LockerRoomMusicPlayer::WaitForLibrary() {
  co_await engine::Until([] { return *TrackDataManager::instance != nullptr; });
  co_await engine::Until([] {
    auto* library = *TrackDataManager::instance;
    return library && library->trackListLoaded();
  });
  if (auto* library = *TrackDataManager::instance) {
    lobbyTracks = LobbyTracks(library->GetTrackDefinitionList());
  }
  source = SoundEffectManager::PlayLooped({}, SoundEffectEntry::SoundEffectType::AmbientMusic, 1);
  if (auto* created = source.Get()) {
    // Off, so that the end of a track shows as the source no longer playing.
    created->loop = false;
    onSourceReady.Invoke(source);
  }
}

void LockerRoomMusicPlayer::Update() {
  auto* playing = source.Get();
  // The music goes down with the screen as the player leaves the lobby, and comes up with it.
  if (playing) {
    auto* fade = *ScreenFade::instance;
    playing->volume = fade ? 1 - fade->OverlayColor().a : 1;
  }
  // A source held still by someone else (the system's focus) is mid-track, not at its end.
  if (!playing || paused || loadingTrack || playing->IsPlaying() || playing->IsPaused()) return;
  ReleaseCurrentAudio();
  const int index = NextLobbyTrackIndex(static_cast<int>(lobbyTracks.size()), lastTrackIndex,
                                        engine::World::Current().random);
  if (index < 0) return;
  lastTrackIndex = index;
  currentLobbyTrack = lobbyTracks[index];
  loadingTrack = true;
  StartRoutine(LoadAndPlay(currentLobbyTrack));
}

engine::Routine LockerRoomMusicPlayer::LoadAndPlay(TrackDefinitionPtr track) {
  engine::Ref<engine::AudioClip> clip;
  if (track->Status() == AudioClipStatus::Loaded && track->audioClip) {
    clip = track->audioClip;
  } else {
    auto loading = std::make_shared<TrackDefinition>();
    loading->trackId = track->trackId;
    loading->tagLibTitle = track->tagLibTitle;
    loading->locationMode = track->locationMode;
    loadedAudio_ = loading;
    StartRoutine(loading->LoadAudioClip());
    co_await engine::Until([&] {
      const auto status = loading->Status();
      return status == AudioClipStatus::Loaded || status == AudioClipStatus::Failed ||
             status == AudioClipStatus::WaitForOgg;
    });
    if (loading->Status() == AudioClipStatus::WaitForOgg) co_await loading->WaitAndConvertOgg();
    if (loading->Status() == AudioClipStatus::Loaded) clip = loading->audioClip;
  }

  auto* playing = source.Get();
  if (!playing) co_return;
  if (!clip) {
    // A track without audio leaves the draw, so the lobby goes on with the others instead of
    // falling silent for good.
    platform::Log::Warning("Lobby music: no audio for \"{}\"", track->tagLibTitle);
    ReleaseCurrentAudio();
    std::erase(lobbyTracks, track);
    currentLobbyTrack = nullptr;
    lastTrackIndex = -1;
    loadingTrack = false;
    co_return;
  }
  playing->clip = clip;
  playing->Play();
  loadingTrack = false;
  // A track that finished loading while muted waits for UnMute.
  if (paused) playing->Pause();
}

void LockerRoomMusicPlayer::ReleaseCurrentAudio() {
  if (loadedAudio_) loadedAudio_->FreeTrackData();
  loadedAudio_.reset();
}

void LockerRoomMusicPlayer::OnDestroy() {
  SoundEffectManager::StopLooped(source);
  source = {};
  ReleaseCurrentAudio();
}

}  // namespace Zentri::SoundEffects

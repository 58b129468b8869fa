// Background music for the lobby: whole tracks of the library, drawn at random one after another,
// on the ambient-music group through the sound manager. Another view that previews music holds it
// with Mute and lets it go on with UnMute, from the same place in the track. Its loudness follows
// the screen fade, so it fades out as the player leaves the lobby and in as they come back.
#pragma once

#include <memory>

#include "content/tracks/track_definition.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Zentri::SoundEffects {

class LockerRoomMusicPlayer : public engine::Component {
 public:
  using TrackDefinitionPtr = std::shared_ptr<WorkoutDefinition::TrackDefinition>;

  engine::Ref<engine::AudioSource> source;
  std::vector<TrackDefinitionPtr> lobbyTracks;
  TrackDefinitionPtr currentLobbyTrack;
  int lastTrackIndex = -1;
  bool paused = false;
  bool loadingTrack = false;

  /// Raised once the player has its source, so that whatever else governs the sound (the
  /// system's focus) can take hold of it.
  engine::Event<engine::Ref<engine::AudioSource>> onSourceReady;

  /// Both do nothing before the source exists: a Mute that early is not remembered.
  void Mute();
  void UnMute();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitForLibrary();
  engine::Routine LoadAndPlay(TrackDefinitionPtr track);
  /// Gives back the audio that this player loaded for the current track.
  void ReleaseCurrentAudio();

  /// The audio this player loaded itself is held in a record of its own, so that releasing it
  /// never takes the clip from a class that found the library's record loaded meanwhile.
  std::shared_ptr<WorkoutDefinition::TrackDefinition> loadedAudio_;
};

}  // namespace Zentri::SoundEffects

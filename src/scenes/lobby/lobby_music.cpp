#include "scenes/lobby/lobby_music.h"

#include "content/lobby_music/locker_room_music_player.h"
#include "engine/core/world.h"
#include "vr/pause/pause_audio_on_focus_lost.h"

namespace Zentri {

void BuildLobbyMusic(engine::Transform& parent) {
  auto& music = engine::CreateObject("Lobby music", &parent);
  auto& player = music.AddComponent<SoundEffects::LockerRoomMusicPlayer>();
  auto& focus = music.AddComponent<Vorta::PauseAudioOnFocusLost>();
  // The player's source lives under the sound manager, so it is handed over once it exists.
  player.onSourceReady.Add(
      focus, [&focus](engine::Ref<engine::AudioSource> source) { focus._audioSource = source; });
}

}  // namespace Zentri

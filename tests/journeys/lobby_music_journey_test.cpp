// The lobby's music in the real game: a shipped song plays softly in the locker room, is held
// while the system has the controllers, fades with the screen, falls silent in a class and comes
// back in the lobby.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_host.h"
#include "content/lobby_music/locker_room_music_player.h"
#include "core/fade/screen_fade.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "journeys/journey_fixture.h"
#include "platform/vr/scripted_runtime.h"
#include "services/sound/sound_effect_manager.h"

namespace kordo::testing {
namespace {

using Zentri::SoundEffects::LockerRoomMusicPlayer;

// Both tests start from the game's own launch and look at live engine objects through the player's
// host, so each waits for the menu state before it reads anything.
class LobbyMusicJourney : public Journey {
 protected:
  engine::World& World() { return player->Host().World(); }
  engine::Mixer& Mixer() { return World().GetService<engine::Mixer>(); }

  /// The sources that sound on the ambient-music group now.
  int AmbientMusicPlaying() {
    // Sources are matched by the group they feed, compared by pointer, so the count takes in
    // whatever plays there and not just the locker room's own source. That lets the tests catch
    // two songs at once as well as silence.
    const auto* group = Mixer().FindGroup("AmbientMusic");
    int playing = 0;
    for (auto* source : World().FindObjectsOfType<engine::AudioSource>()) {
      if (source->outputAudioMixerGroup.Get() == group && source->IsPlaying()) ++playing;
    }
    return playing;
  }
};

TEST_F(LobbyMusicJourney, PlaysInTheLobbyNotInAClassAndAgainAfterIt) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  // Looked up only after the menu is reached and three seconds have passed; the pointer is used
  // until the class starts and not after.
  auto* music = World().FindObjectOfType<LockerRoomMusicPlayer>();
  ASSERT_NE(music, nullptr) << "the locker room holds the lobby music";
  ASSERT_TRUE(music->currentLobbyTrack);
  using Zentri::WorkoutDefinition::LocationMode;
  const auto mode = music->currentLobbyTrack->locationMode;
  EXPECT_TRUE(mode == LocationMode::Workouts || mode == LocationMode::Downloadable)
      << "a shipped song";
  ASSERT_TRUE(music->source);
  EXPECT_TRUE(music->source->IsPlaying()) << music->currentLobbyTrack->tagLibTitle;
  ASSERT_TRUE(music->source->clip);
  EXPECT_GT(music->source->clip->Length(), 30) << "a whole song, not a jingle";
  EXPECT_EQ(AmbientMusicPlaying(), 1);
  // A source can report that it plays while its group is turned down, so the gain is checked apart
  // from the count.
  EXPECT_GT(Mixer().EffectiveGain(*Mixer().FindGroup("AmbientMusic")), 0.1f);

  // The system's menu takes the controllers: the song holds its place and goes on after.
  auto* scripted = player->Host().Scripted();
  ASSERT_NE(scripted, nullptr);
  scripted->Raise(platform::VrEvent::InputFocusLost);
  ASSERT_TRUE(player->Wait(1));
  // Read a second after the focus went, once the pause has taken hold; the exact comparison after
  // another second then shows that the position stands still.
  const double held = music->source->Time();
  EXPECT_EQ(AmbientMusicPlaying(), 0);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_DOUBLE_EQ(music->source->Time(), held);
  scripted->Raise(platform::VrEvent::InputFocusGained);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(AmbientMusicPlaying(), 1);
  // Going on from the held place passes it within the second; a song begun again from zero would
  // normally still be short of it.
  EXPECT_GT(music->source->Time(), held);

  // It goes down with the screen and comes up with it.
  EXPECT_FLOAT_EQ(music->source->volume, 1);
  Zentri::ScreenFade::FadeOut(1);
  // Half a second into a one-second fade the volume should be near the middle; the wide bounds
  // only rule out a jump to either end. The next wait brings the total to 1.5 seconds, past the
  // fade's end.
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_GT(music->source->volume, 0.05f);
  EXPECT_LT(music->source->volume, 0.95f);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_LT(music->source->volume, 0.01f);
  Zentri::ScreenFade::FadeIn(1);
  ASSERT_TRUE(player->Wait(1.5));
  EXPECT_FLOAT_EQ(music->source->volume, 1);

  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(2));
  // Searched for afresh, because the object itself should be gone and not merely silent.
  EXPECT_EQ(World().FindObjectOfType<LockerRoomMusicPlayer>(), nullptr);
  EXPECT_EQ(AmbientMusicPlaying(), 0) << "no lobby music in a class";

  ASSERT_TRUE(player->PressBack()) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 30)) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  // Exactly one: a second player left over from the first visit would fail here too.
  EXPECT_EQ(AmbientMusicPlaying(), 1) << "the lobby music is back";
}

TEST_F(LobbyMusicJourney, TheLockerRoomsIdleSoundsEachComeInTheirTurn) {
  using Zentri::SoundEffects::SoundEffectId;
  using Zentri::SoundEffects::SoundEffectManager;
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  auto* sounds = *SoundEffectManager::instance;
  ASSERT_NE(sounds, nullptr);
  const SoundEffectId passing[] = {SoundEffectId::Kordo_LockerRoomTalk,
                                   SoundEffectId::Kordo_LockerRoomDoor,
                                   SoundEffectId::Kordo_LockerRoomStairs};
  std::map<SoundEffectId, double> firstHeard;
  // Polled by Until; notes the game time at which each sound is first caught playing and returns
  // true once all three have been.
  const auto listen = [&] {
    for (auto* source : World().FindObjectsOfType<engine::AudioSource>()) {
      // Without the clip check, a source with no clip would match an empty entry in a sound's
      // list.
      if (!source->IsPlaying() || !source->clip) continue;
      for (const auto id : passing) {
        const auto* entry = sounds->GetSoundEffectEntryFromId(id);
        // A sound already noted is skipped, so a repeat cannot overwrite its first time.
        if (!entry || firstHeard.contains(id)) continue;
        for (const auto& clip : entry->audioClips) {
          if (clip.Get() == source->clip.Get()) firstHeard[id] = World().time.time;
        }
      }
    }
    return firstHeard.size() == std::size(passing);
  };
  ASSERT_TRUE(Until(listen, 60)) << firstHeard.size() << " of the room's passing sounds heard";
  // Each waits its own while after the room opens: they do not all sound at once.
  std::vector<double> times;
  // The map is ordered by id, not by time, so the times are sorted before neighbours are compared.
  for (const auto& [id, time] : firstHeard) times.push_back(time);
  std::sort(times.begin(), times.end());
  // First heard at 5, 9 and 14 seconds, the gaps are 4 and 5 and pass; at 5 and 6.5 the gap of 1.5
  // fails.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 2);
}

}  // namespace
}  // namespace kordo::testing

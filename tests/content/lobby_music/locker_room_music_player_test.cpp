/*
 * Plays lobby music through the mixer and judges it by captured loudness, the source's position
 * and the current track. A test first puts tracks into the library, then creates the player and
 * steps the world so that its source comes to exist and a loaded track starts. The helpers share
 * one world, mixer and library, so the order of calls matters: a track has to be in the library
 * before the player starts. Constant clips let a single peak value tell silence, playing and a
 * change of volume apart.
 */
#include "content/lobby_music/locker_room_music_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/support/content_fixture.h"
#include "content/tracks/track_data_manager.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::SoundEffects {
namespace {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackDefinition;

// A real mixer and sound manager, and a library that has finished loading, into which a test puts
// tracks whose audio is already there (or missing, for a track that cannot load).
class LockerRoomMusicPlayerTest : public kordo::testing::ContentTest {
 protected:
  engine::Mixer& mixer = world.GetService<engine::Mixer>();
  WorkoutDefinition::TrackDataManager* library = nullptr;

  void SetUp() override {
    ContentTest::SetUp();
    {
      // engine::CreateObject is given no world, so the scope names the one to build in. It closes
      // before the first Step.
      engine::World::BuildScope scope(world);
      engine::CreateObject("Sound").AddComponent<SoundEffectManager>();
      engine::CreateObject("DLC").AddComponent<DLC::DLCManager>();
      library = &engine::CreateObject("Tracks").AddComponent<WorkoutDefinition::TrackDataManager>();
    }
    // The limit of 50 frames turns a library that never finishes into a failed assertion instead
    // of a hang.
    for (int frame = 0; frame < 50 && !library->trackListLoaded(); ++frame) Step();
    ASSERT_TRUE(library->trackListLoaded());
  }

  /// A shipped track whose audio is one constant `level` for `seconds`.
  std::shared_ptr<TrackDefinition> Track(std::string title, float level, double seconds = 0.3) {
    auto track = std::make_shared<TrackDefinition>();
    track->tagLibTitle = std::move(title);
    track->locationMode = LocationMode::Workouts;
    track->audioClip = kordo::testing::ConstantClip(world, seconds, level);
    track->SetStatus(AudioClipStatus::Loaded);
    library->trackDefinitionsResources.push_back(track);
    return track;
  }

  // Returns the player before any frame has run, for tests that need the time before its source
  // exists. StartPlayer adds the two frames after which a loaded track plays.
  LockerRoomMusicPlayer& NewPlayer() {
    engine::World::BuildScope scope(world);
    return engine::CreateObject("Lobby music").AddComponent<LockerRoomMusicPlayer>();
  }
  LockerRoomMusicPlayer& StartPlayer() {
    auto& player = NewPlayer();
    Step(2);
    return player;
  }

  /// The loudest left sample over `seconds`.
  float Heard(double seconds = 0.1) {
    // The capture is opened just before the run, so sound from earlier frames does not count.
    mixer.StartCapture();
    Run(seconds);
    return kordo::testing::LoudestLeft(mixer.TakeCapture());
  }

  /// The title of each track as it starts over `seconds`: a start shows as the source's place in
  /// its clip going back.
  std::vector<std::string> Starts(LockerRoomMusicPlayer& player, double seconds) {
    std::vector<std::string> titles;
    // Starting from a huge value makes the first playing frame count as a start, so a track
    // already under way when the call begins is listed too. After that, places such as 0.26, 0.28,
    // 0.01 add one title, at 0.01.
    double last = 1e9;
    const int frames = static_cast<int>(seconds / world.time.fixedDeltaTime);
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // Silent frames leave `last` as it is, so a gap between two tracks does not hide the next
      // start.
      if (!player.source->IsPlaying()) continue;
      const double now = player.source->Time();
      if (now < last) titles.push_back(player.currentLobbyTrack->tagLibTitle);
      last = now;
    }
    return titles;
  }
};

TEST_F(LockerRoomMusicPlayerTest, WithoutPlayableTracksItStaysSilentWithoutError) {
  auto mine = std::make_shared<TrackDefinition>();
  mine->tagLibTitle = "imported";
  mine->locationMode = LocationMode::PlayerData;
  // The audio is present and loaded, so only the track's location can keep it from playing.
  mine->audioClip = kordo::testing::ConstantClip(world, 1, 0.5f);
  mine->SetStatus(AudioClipStatus::Loaded);
  library->trackDefinitionsPlayer.push_back(mine);

  auto& player = StartPlayer();
  ASSERT_TRUE(player.source);
  EXPECT_FALSE(player.source->loop);
  EXPECT_EQ(Heard(0.5), 0.0f);
  EXPECT_EQ(player.currentLobbyTrack, nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

TEST_F(LockerRoomMusicPlayerTest, PlaysOnTheAmbientMusicGroupAndFollowsTheMasterVolume) {
  Track("only", 0.5f, 2);
  auto& player = StartPlayer();
  ASSERT_TRUE(player.source->IsPlaying());
  EXPECT_EQ(player.source->outputAudioMixerGroup.Get(), mixer.FindGroup("AmbientMusic"));
  const float full = Heard();
  EXPECT_GT(full, 0.3f);
  SoundEffectManager::SetGlobalVolume(0.5f);
  Step(2);  // what was rendered before the change is not part of the measure
  const float half = Heard();
  // A difference in decibels becomes a ratio of amplitudes through 10^(dB / 20); a drop of 6 dB,
  // for example, gives about 0.5. Measuring half against full cancels the clip's own level.
  EXPECT_NEAR(half / full,
              std::pow(10.0f, (SoundEffectManager::LinearToDBVolume(0.5f) -
                               SoundEffectManager::LinearToDBVolume(1)) /
                                  20),
              0.01f);
}

TEST_F(LockerRoomMusicPlayerTest, OneTrackPlaysAgainAfterItEnds) {
  Track("only", 0.5f);
  auto& player = StartPlayer();
  // Tracks of 0.3 s would fit into 1.4 s a little over four times, which leaves some room for the
  // change from one play to the next.
  EXPECT_GE(Starts(player, 1.4).size(), 4u);
  EXPECT_GT(Heard(0.4), 0.3f);
}

TEST_F(LockerRoomMusicPlayerTest, TwoTracksAlternate) {
  Track("a", 0.5f);
  Track("b", 0.25f);
  auto& player = StartPlayer();
  const auto starts = Starts(player, 1.6);
  ASSERT_GE(starts.size(), 4u);
  // With two tracks, a draw that never repeats must alternate, whichever came first.
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i], starts[i - 1]) << i;
}

TEST_F(LockerRoomMusicPlayerTest, MuteHoldsThePlaceInTheTrackUntilUnMute) {
  Track("long", 0.5f, 3);
  Track("other", 0.25f, 3);
  auto& player = StartPlayer();
  const auto* before = player.currentLobbyTrack.get();
  Run(0.5);
  player.Mute();
  const double at = player.source->Time();
  EXPECT_EQ(Heard(1), 0.0f);
  EXPECT_EQ(player.currentLobbyTrack.get(), before);
  // Compared exactly: the place must not move at all during the silent second.
  EXPECT_DOUBLE_EQ(player.source->Time(), at);
  player.UnMute();
  // The limit lies under the quieter track's 0.25, so loudness alone does not tell which track is
  // back. The pointer comparison below does.
  EXPECT_GT(Heard(0.1), 0.2f);
  EXPECT_EQ(player.currentLobbyTrack.get(), before);
  EXPECT_GT(player.source->Time(), at);
}

TEST_F(LockerRoomMusicPlayerTest, APauseFromElsewhereIsNotTheEndOfTheTrack) {
  Track("long", 0.5f, 3);
  Track("other", 0.25f, 3);
  auto& player = StartPlayer();
  // Were the pause taken for the end, the next draw could not pick the same track out of two, so
  // the change would show in this pointer.
  const auto* before = player.currentLobbyTrack.get();
  player.source->Pause();
  Run(1);
  EXPECT_FALSE(player.loadingTrack);
  EXPECT_EQ(player.currentLobbyTrack.get(), before);
  player.source->UnPause();
  EXPECT_GT(Heard(0.1), 0.2f);
}

TEST_F(LockerRoomMusicPlayerTest, MuteBeforeTheSourceExistsIsNotRemembered) {
  Track("only", 0.5f);
  auto& player = NewPlayer();
  player.Mute();
  // There is no source to pause yet, so the call leaves no mark and the music starts as usual.
  EXPECT_FALSE(player.paused);
  Step(2);
  EXPECT_GT(Heard(0.1), 0.3f);
}

TEST_F(LockerRoomMusicPlayerTest, ATrackThatCannotLoadLeavesTheDrawAndTheOtherPlays) {
  auto missing = std::make_shared<TrackDefinition>();
  missing->tagLibTitle = "missing";
  missing->trackId.trackId = "missing";
  missing->locationMode = LocationMode::Workouts;
  // This track has no clip and was never set to loaded, so the player has to try loading it and
  // fail before it can drop it from its own list.
  library->trackDefinitionsResources.push_back(missing);
  Track("there", 0.5f);
  auto& player = StartPlayer();
  Run(1);
  ASSERT_EQ(player.lobbyTracks.size(), 1u);
  EXPECT_EQ(player.lobbyTracks.front()->tagLibTitle, "there");
  EXPECT_GT(Heard(0.5), 0.3f);
}

TEST_F(LockerRoomMusicPlayerTest, OnDestroyStopsTheSourceAndFreesOnlyAudioItLoaded) {
  auto shipped = Track("kept", 0.5f);
  auto& player = StartPlayer();
  // A copy of the handle outlives the player and reads as false once the source is gone.
  auto source = player.source;
  world.Destroy(player.gameObject);
  Step();
  EXPECT_FALSE(source);
  EXPECT_EQ(Heard(0.1), 0.0f);
  // The test supplied this clip and the player did not load it, so it must stay usable for others
  // holding the track.
  EXPECT_EQ(shipped->Status(), AudioClipStatus::Loaded);
  EXPECT_TRUE(shipped->audioClip);
}

}  // namespace
}  // namespace Zentri::SoundEffects

/*
 * Drives the track picker through previews and selections with real wav files in the player's
 * folder. A preview loads over several frames, so each test starts it, steps the world until the
 * waiting flag falls, and then looks at the picker's single audio source and at the track's own
 * clip and status. Previewing, switching, stopping and choosing all go through that source.
 */
#include "ui/playlists/track_select_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "engine/core/game_object.h"
#include "platform/audio_files/sound_file.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackDefinition;

class TrackPicker : public kordo::testing::MenuWorld {
 protected:
  TrackSelectView* picker = nullptr;

  void SetUp() override {
    kordo::testing::MenuWorld::SetUp();
    // The track manager is created before the picker, so it is there when the picker takes its
    // first step.
    world.CreateObject("Tracks").AddComponent<WorkoutDefinition::TrackDataManager>();
    picker = &world.CreateObject("Picker").AddComponent<TrackSelectView>();
    Step();
  }
  /// A track of the player's folder whose wav is there.
  static std::shared_ptr<TrackDefinition> Track(const std::string& id) {
    const auto folder = WorkoutDefinition::Paths::TrackDataFolder(LocationMode::PlayerData);
    std::filesystem::create_directories(folder);
    // WriteWav returns its error as text, so an empty string means the file was written.
    EXPECT_EQ(platform::WriteWav(folder + id + ".wav", {1, 8000, std::vector<float>(8000, 0.2f)}),
              "");
    auto track = std::make_shared<TrackDefinition>();
    track->trackId.trackId = id;
    track->tagLibTitle = id;
    track->locationMode = LocationMode::PlayerData;
    return track;
  }
  /// Runs until no preview is loading.
  void Loaded() {
    // At most ten steps, so a load that never ends shows up in the expectations that follow and
    // does not hang the test.
    for (int i = 0; i < 10 && picker->waitingForPreview; ++i) Step();
  }
};

TEST_F(TrackPicker, APreviewSwitchesTracksAndTheSameTrackAgainStopsAndFreesIt) {
  const auto a = Track("a");
  const auto b = Track("b");
  picker->PreviewTrack(a);
  Loaded();
  auto* source = picker->previewAudioSource.Get();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip, a->audioClip);
  EXPECT_TRUE(source->IsPlaying());

  picker->PreviewTrack(b);
  Loaded();
  // The pointer taken during the first preview is used again: the picker swaps the clip on one
  // source and does not make a new one.
  EXPECT_EQ(source->clip, b->audioClip);
  EXPECT_EQ(a->Status(), AudioClipStatus::Loaded) << "the track left keeps its audio";

  // The second request for the same track is a stop. It takes effect at once, with no step in
  // between, and the clip is released, which puts the track back to Pending so it can be loaded
  // again.
  picker->PreviewTrack(b);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(picker->previewTrack);
  EXPECT_EQ(b->Status(), AudioClipStatus::Pending);
  EXPECT_FALSE(b->audioClip);
}

TEST_F(TrackPicker, ChoosingATrackTellsWhoAskedAndEndsItsPreview) {
  const auto a = Track("a");
  picker->OnTrackSelect(a);  // nobody asked: nothing happens
  std::shared_ptr<TrackDefinition> chosen;
  picker->onTrackSelected.Add(
      [&](const std::shared_ptr<TrackDefinition>& track) { chosen = track; });
  picker->PreviewTrack(a);
  Loaded();
  picker->OnTrackSelect(a);
  EXPECT_EQ(chosen, a);
  EXPECT_FALSE(picker->previewAudioSource->IsPlaying());
}

TEST_F(TrackPicker, ATrackWhoseAudioIsGonePlaysNothingAndTheNextPreviewWorks) {
  // Built by hand because Track() would write the wav that has to be missing here.
  auto gone = std::make_shared<TrackDefinition>();
  gone->trackId.trackId = "gone";
  gone->tagLibTitle = "gone";
  gone->locationMode = LocationMode::PlayerData;
  picker->PreviewTrack(gone);
  Loaded();
  // The flag has to fall on failure too; otherwise the picker would still be waiting when the next
  // preview is asked for.
  EXPECT_FALSE(picker->waitingForPreview);
  EXPECT_FALSE(picker->previewAudioSource->IsPlaying());
  const auto a = Track("a");
  picker->PreviewTrack(a);
  Loaded();
  EXPECT_TRUE(picker->previewAudioSource->IsPlaying());
}

}  // namespace
}  // namespace Zentri::Kordo::UI

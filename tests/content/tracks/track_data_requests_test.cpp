/*
 * Checks how a TrackData record fills itself and reports the outcome. A request by audio file or
 * id is answered from a stored analysis when there is one; otherwise the file goes to import,
 * which fails here because the file is absent. Loading the audio is a separate request that may
 * take frames and may outlive the record that made it. Records and the library also meet through
 * events, so the tests check that one record does not take up another's result.
 */
#include <gtest/gtest.h>

#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "content/tracks/import_reasons.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_data_manager.h"
#include "engine/core/game_object.h"
#include "engine/records/json.h"
#include "platform/audio_files/sound_file.h"

namespace Zentri::WorkoutDefinition {
namespace {

using kordo::testing::OggText;

class TrackDataRequests : public kordo::testing::ContentTest {
 protected:
  TrackDataManager* library = nullptr;

  // The library is created and stepped before each test, so it has started by the time a record
  // asks for something.
  void SetUp() override {
    ContentTest::SetUp();
    library = &world.CreateObject("Tracks").AddComponent<TrackDataManager>();
    Step();
  }
  /// A stored analysis of the file `name` (its id is the MD5 of the name) in the player's folder.
  TrackData::TrackId StoreAnalysis(const std::string& name) {
    TrackData stored;
    // The path is outside any TrackData folder, so only the name is hashed and the mp3 itself need
    // not exist.
    stored.trackId = TrackData::TrackId::FromFilePath("/music/" + name + ".mp3");
    stored.originalTrackName = name;
    stored.bpm = 128;
    stored.locationMode = LocationMode::PlayerData;
    // EXPECT and not ASSERT, as gtest's ASSERT macros can only be used in functions returning
    // void.
    EXPECT_TRUE(TrackDataManager::SaveTrackData(stored));
    return stored.trackId;
  }
};

TEST_F(TrackDataRequests, AStoredAnalysisAnswersAndANewFileFailsClearly) {
  const auto id = StoreAnalysis("Known Song");
  TrackData asked;
  int ready = 0;
  asked.onTrackDataReady.Add([&](TrackData&) { ++ready; });
  // Folder and extension differ from those used in StoreAnalysis, but the file name is the same
  // and therefore so is the id.
  asked.PopulateTrackDataFromAudioFile("/elsewhere/Known Song.ogg", LocationMode::PlayerData,
                                       Game::Kordo);
  EXPECT_EQ(asked.trackDataState, TrackDataState::Ready);
  EXPECT_EQ(asked.trackId, id);
  EXPECT_EQ(asked.bpm, 128);
  // No frame has been stepped: a stored analysis is answered within the call, so handlers must be
  // added before it.
  EXPECT_EQ(ready, 1);

  TrackData fresh;
  std::string why;
  fresh.onTrackDataFailure.Add([&](TrackData&, const std::string& error) { why = error; });
  fresh.PopulateTrackDataFromAudioFile("/music/Never Heard.mp3", LocationMode::PlayerData,
                                       Game::Kordo);
  EXPECT_EQ(fresh.trackDataState, TrackDataState::Failed);
  // A file never analysed is imported; this one is not there, and the player is told so.
  EXPECT_EQ(why, ImportReasons::Missing());
  EXPECT_TRUE(log.Contains("/music/Never Heard.mp3"));
  EXPECT_TRUE(log.Contains("TrackData creation failed: "));
}

// The library's events reach whoever listens, so a record that has its answer must not react to
// them any more.
TEST_F(TrackDataRequests, AnAnsweredRecordTakesNoOtherTracksImport) {
  const auto id = StoreAnalysis("Mine");
  TrackData mine;
  mine.PupulateTrackDataFromFile(id, LocationMode::PlayerData, Game::Kordo);
  ASSERT_EQ(mine.trackDataState, TrackDataState::Ready);
  TrackData other;
  other.trackId = TrackData::TrackId("someone-else");
  library->onTrackDataComplete.Invoke(other);
  // The failure event carries only a message and no id, so a record still listening could not tell
  // that the failure was another's.
  library->onTrackDatafailed.Invoke("another import failed");
  EXPECT_EQ(mine.trackId, id);
  EXPECT_EQ(mine.trackDataState, TrackDataState::Ready);
}

TEST_F(TrackDataRequests, TheWavOfAFileOrAPackedResourceBecomesTheRecordsClip) {
  // A string that hides the fixture's path member of the same name in this test.
  const auto folder = Paths::TrackDataFolder(LocationMode::PlayerData);
  std::filesystem::create_directories(folder);
  // The samples are interleaved: 44100 values in 2 channels are 22050 frames, or 0.5 s. The mono
  // w2.wav with as many values lasts 1 s.
  ASSERT_EQ(platform::WriteWav(folder + "w1.wav", {2, 44100, std::vector<float>(44100, 0.25f)}),
            "");
  // On the heap so that it can be destroyed while its load is still pending; the answer must then
  // not touch the freed record.
  auto gone = std::make_unique<TrackData>();
  gone->originalFilePath = folder + "w1.wav";
  gone->LoadAudioClip();
  gone.reset();  // the load still answers on the next frame, to nobody
  ASSERT_EQ(platform::WriteWav(folder + "w2.wav", {1, 44100, std::vector<float>(44100, 0.25f)}),
            "");
  TrackData track, second;
  track.originalFilePath = folder + "w1.wav";
  second.originalFilePath = folder + "w2.wav";
  // Both loads are under way at once, so each answer has to find its own record.
  track.LoadAudioClip();
  second.LoadAudioClip();
  EXPECT_EQ(track.trackDataState, TrackDataState::Loading);
  // Read beside the game: on the frame after the next.
  Step(2);
  ASSERT_EQ(track.trackDataState, TrackDataState::Ready);
  ASSERT_TRUE(track.audioClip);
  EXPECT_FLOAT_EQ(track.duration, 0.5f) << "each record takes its own wav";
  EXPECT_FLOAT_EQ(second.duration, 1.0f);
  EXPECT_EQ(library->audioClip, second.audioClip) << "the library keeps the last";

  TrackData missing;
  missing.originalFilePath = folder + "none.wav";
  missing.LoadAudioClip();
  Step(2);
  EXPECT_EQ(missing.trackDataState, TrackDataState::Failed);
  EXPECT_TRUE(log.Contains("Wav file failure: "));
  EXPECT_TRUE(track.audioClip) << "another record's failure leaves this one alone";

  // Packed audio is asked for by its bare name, without folder or extension, and is ready within
  // the call; no Step is needed.
  WriteText(packed / "Audio" / "Workouts" / "intro.ogg", OggText(4410));
  TrackData shipped;
  shipped.originalFilePath = "intro";
  shipped.locationMode = LocationMode::Workouts;
  shipped.LoadAudioClip();
  EXPECT_EQ(shipped.trackDataState, TrackDataState::Ready);
  // 4410 samples at 44100 Hz.
  EXPECT_FLOAT_EQ(shipped.duration, 0.1f);
  // The same record is used again: a failed load has to replace the Ready state left by the one
  // before.
  shipped.originalFilePath = "absent";
  shipped.LoadAudioClip();
  EXPECT_EQ(shipped.trackDataState, TrackDataState::Failed);
  EXPECT_TRUE(log.Contains("Wav failed: Resource loading failed clip not found"));
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

/*
 * Checks a track's definition, the catalogue entry, together with the track data and audio that
 * hang on it. Definitions are saved to and read from places chosen by LocationMode, some of which
 * are read-only. Audio is loaded by routines run on a component, with progress told by the
 * definition's status: Pending, Loading, then Loaded or Failed, with WaitForOgg in between when
 * decoded music still has to be made into a clip. The tests drive those routines frame by frame
 * and also drop, free or destroy things midway. The last ones cover the editor's wave image.
 */
#include "content/tracks/track_definition.h"

#include <gtest/gtest.h>

#include "content/packages/dlc_manager.h"
#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "core/tools/checksums.h"
#include "engine/records/json.h"
#include "platform/audio_files/sound_file.h"

namespace Zentri::WorkoutDefinition {
namespace {

using kordo::testing::DefinitionJson;
using kordo::testing::EntryId;
using kordo::testing::OggText;

/// Runs a definition's routines on a component of the world, as a menu or the timeline does.
class Host : public engine::Component {};

// Supplies a component to run routines on. Both pointers belong to the world, and packages stays
// null in tests that never call StartPackages.
class TrackDefinitionTest : public kordo::testing::ContentTest {
 protected:
  Host* host = nullptr;
  DLC::DLCManager* packages = nullptr;

  void SetUp() override {
    ContentTest::SetUp();
    host = &world.CreateObject("host").AddComponent<Host>();
  }
  void StartPackages() {
    packages = &world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
    // Packages are opened over several frames, and a definition from a package can be found only
    // after that. The limit of 20 frames keeps a failed start from hanging the test.
    for (int frame = 0; frame < 20 && !packages->initialised; ++frame) Step();
  }
  /// The callers' protocol for a track's audio, stepping the world while it waits.
  AudioClipStatus LoadAudio(TrackDefinition& definition) {
    // A status of Loaded may be out of date when the clip is gone. Without this reset the next
    // check would skip the load and leave the definition without a clip.
    if (!definition.audioClip) definition.SetStatus(AudioClipStatus::Pending);
    if (definition.Status() != AudioClipStatus::Loaded) {
      host->StartRoutine(definition.LoadAudioClip());
    }
    // Only Loading is waited for. Audio that needs no decoder leaves this loop, or never enters
    // it, as Loaded or Failed.
    for (int frame = 0; frame < 20 && definition.Status() == AudioClipStatus::Loading; ++frame) {
      Step();
    }
    // Decoding has ended but there is no clip yet; a second routine makes it and needs one more
    // frame to deliver it.
    if (definition.Status() == AudioClipStatus::WaitForOgg) {
      host->StartRoutine(definition.WaitAndConvertOgg());
      Step();
    }
    return definition.Status();
  }
};

// An id stands for a song by its name, so moving the file or changing its format keeps the
// analysis.
TEST(TrackId, DependsOnTheFileNameAloneUnlessTheFileIsInATrackDataFolder) {
  using TrackId = TrackData::TrackId;
  const auto md5 = Utility::MD5::Md5Sum("My Song");
  EXPECT_EQ(TrackId::FromFilePath("/music/My Song.mp3").trackId, md5);
  EXPECT_EQ(TrackId::FromFilePath("/other/place/My Song.ogg").trackId, md5);
  EXPECT_EQ(TrackId::FromFilePath("My Song").trackId, md5);
  // The name of a file in a TrackData folder already is the id. Hashing it again would give a
  // different id and lose the link to the track.
  EXPECT_EQ(TrackId::FromFilePath("/data/Playlists/TrackData/" + md5 + ".wav").trackId, md5);
  EXPECT_EQ(TrackId(), TrackId(""));
  // Ids are compared with case, so the same title in other capitals is another track.
  EXPECT_NE(TrackId("a"), TrackId("A"));
}

TEST_F(TrackDefinitionTest, SavesIndentedAndLoadsTheCatalogueFieldsOnly) {
  Tools::DataFolders::Set(writable, packed);
  TrackDefinition saved;
  saved.trackId = TrackData::TrackId("abc");
  saved.tagLibTitle = "Uppercut";
  saved.tagLibArtist = "Mara";
  saved.duration = 201.5f;
  saved.bpm = 128;
  saved.firstBeatStartDelay = 0.05f;
  // Flags are combined and stored as one number; Pop with Rock gives the 3 looked for in the text
  // below.
  saved.genreMask = TrackGenre::Pop | TrackGenre::Rock;
  saved.locationMode = LocationMode::PlayerData;
  ASSERT_TRUE(saved.SaveTrackDefinition());

  const auto text =
      *platform::ReadFile(Paths::DefinitionsFolder(LocationMode::PlayerData) + "abc.wdef.txt");
  // Compact JSON would have the first key right after the brace, so its absence shows the line
  // break.
  EXPECT_EQ(text.find(R"({"trackId":)"), std::string::npos) << "indented";
  EXPECT_LT(text.find("\"trackId\""), text.find("\"firstBeatStartDelay\""));
  EXPECT_LT(text.find("\"genreMask\": 3"), text.find("\"audioClipStatus\": 0"));
  EXPECT_NE(text.find("0.05"), std::string::npos);

  TrackDefinition loaded;
  // Set to something other than the stored 0, so that a load which took the status from the file
  // would show.
  loaded.SetStatus(AudioClipStatus::Failed);
  ASSERT_TRUE(loaded.LoadTrackDefinition("abc", LocationMode::PlayerData));
  EXPECT_EQ(loaded.tagLibTitle, "Uppercut");
  EXPECT_EQ(loaded.bpm, 128);
  EXPECT_EQ(loaded.genreMask, TrackGenre::Pop | TrackGenre::Rock);
  EXPECT_EQ(loaded.Status(), AudioClipStatus::Failed) << "the record's own status stays";

  TrackDefinition missing;
  missing.tagLibTitle = "kept";
  EXPECT_FALSE(missing.LoadTrackDefinition("nothing", LocationMode::Editor));
  EXPECT_EQ(missing.tagLibTitle, "kept");
  // The place is changed even when the load fails, while the other fields keep their values.
  EXPECT_EQ(missing.locationMode, LocationMode::Editor);
}

TEST_F(TrackDefinitionTest, PackedAndPackagePlacesAndForeignIdsAreNotWritten) {
  // MyWorkout is refused like Workouts because it reads from the same packed resources.
  for (const auto mode :
       {LocationMode::Workouts, LocationMode::MyWorkout, LocationMode::Downloadable}) {
    TrackDefinition definition;
    definition.trackId = TrackData::TrackId("abc");
    definition.locationMode = mode;
    EXPECT_FALSE(definition.SaveTrackDefinition());
  }
  // One error for each of the three refused places.
  EXPECT_EQ(log.Count(platform::LogType::Error), 3);
  EXPECT_TRUE(log.Contains("Cant save to resourses you potatoe head !!!!"));

  // A track id is a file name: it cannot lead out of its folder.
  TrackDefinition escaping;
  escaping.trackId = TrackData::TrackId("../../escaped");
  escaping.locationMode = LocationMode::PlayerData;
  EXPECT_FALSE(escaping.SaveTrackDefinition());
  // Loading is guarded like saving: an id with folders in it is refused before it can reach the
  // packed folder.
  EXPECT_FALSE(escaping.LoadTrackDefinition("../../../packed/x", LocationMode::PlayerData));
  EXPECT_FALSE(std::filesystem::exists(writable / "escaped.wdef.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder / "escaped.wdef.txt"));
}

TEST_F(TrackDefinitionTest, ReadsDefinitionsFromEveryPlace) {
  WriteText(packed / "WorkoutData/TrackDefinitions/shipped.wdef.txt",
            DefinitionJson("shipped", "From the resources"));
  PackPackage("KordoMainPackage.vtl",
              {Index(), {EntryId(1), "boxed.wdef.txt", DefinitionJson("boxed", "From a package")}});
  // Needed only for the Downloadable case; the resource cases do not depend on a package manager.
  StartPackages();
  // The first two rows show that Workouts and MyWorkout find the same file.
  const struct {
    const char* id;
    LocationMode mode;
    const char* title;
  } cases[] = {{"shipped", LocationMode::Workouts, "From the resources"},
               {"shipped", LocationMode::MyWorkout, "From the resources"},
               {"boxed", LocationMode::Downloadable, "From a package"}};
  for (const auto& c : cases) {
    TrackDefinition definition;
    EXPECT_TRUE(definition.LoadTrackDefinition(c.id, c.mode)) << c.id;
    EXPECT_EQ(definition.tagLibTitle, c.title);
  }
}

TEST_F(TrackDefinitionTest, TrackDataLoadsOnceAndReportsThePlaceItWasAskedFor) {
  TrackData stored;
  stored.trackId = TrackData::TrackId("abc");
  stored.bpm = 124;
  stored.originalTrackName = "Jab Jab";
  // Deliberately differs from the folder the file is written to, to show which of the two wins.
  stored.locationMode = LocationMode::Editor;
  // The beat structure is stored as JSON text inside the JSON record and is parsed separately on
  // loading.
  stored.beatStrucureJSON = engine::ToJson(BeatStructureMadmom());
  WriteText(Paths::TrackDataFolder(LocationMode::PlayerData) + "abc.trackdata.txt",
            engine::ToJson(stored));

  TrackDefinition definition;
  // No place is set, so the data is found only because a new definition stands for PlayerData by
  // default.
  definition.trackId = TrackData::TrackId("abc");
  definition.LoadTrackData();
  ASSERT_TRUE(definition.trackData);
  auto* first = definition.trackData.get();
  EXPECT_EQ(first->trackDataState, TrackDataState::Ready);
  EXPECT_EQ(first->originalTrackName, "Jab Jab");
  EXPECT_EQ(first->bpm, 124);
  EXPECT_EQ(first->locationMode, LocationMode::PlayerData) << "not the stored place";
  EXPECT_TRUE(first->beatStructure);
  definition.LoadTrackData();
  // A second call keeps the existing object, so pointers to the track data handed out earlier stay
  // valid.
  EXPECT_EQ(definition.trackData.get(), first);

  TrackData missing;
  std::string message;
  TrackDataState stateInHandler = TrackDataState::Idle;
  missing.onTrackDataFailure.Add([&](TrackData& data, const std::string& why) {
    message = why;
    stateInHandler = data.trackDataState;
  });
  // Set by hand so that the handler can show whether the state has already changed when it is
  // called.
  missing.trackDataState = TrackDataState::Loading;
  missing.LoadTrackData("none", LocationMode::PlayerData);
  EXPECT_EQ(message, "Failed to load existing track data: none");
  // A handler that needs to know the outcome has to rely on the event itself, as the record still
  // reads Loading inside it.
  EXPECT_EQ(stateInHandler, TrackDataState::Loading) << "handlers run before the state changes";
  EXPECT_EQ(missing.trackDataState, TrackDataState::Failed);
}

TEST_F(TrackDefinitionTest, WavPathsByPlace) {
  TrackData data;
  data.trackId = TrackData::TrackId("abc");
  // The player's wav goes to the Temp folder and not beside the track data, and a packed one is a
  // bare resource name. The doubled slash in the editor's path is part of the exact text compared;
  // file systems read it as one.
  const struct {
    LocationMode mode;
    std::string path;
  } cases[] = {{LocationMode::PlayerData, writable.string() + "/Temp/abc.wav"},
               {LocationMode::Workouts, "abc"},
               {LocationMode::Editor, writable.string() + "/WorkoutEditor/TrackData//abc.wav"},
               {LocationMode::Downloadable, ""}};
  for (const auto& c : cases) {
    data.locationMode = c.mode;
    EXPECT_EQ(data.WavFilePath(), c.path);
  }
}

TEST_F(TrackDefinitionTest, PackageMusicIsDecodedOffTheMainThreadAndHandedOverByTheStatus) {
  PackPackage(
      "KordoMainPackage.vtl",
      {Index(), {EntryId(1), "song.ogg", OggText(22050)}, {EntryId(2), "broken.ogg", "not ogg"}});
  StartPackages();
  TrackDefinition song;
  song.trackId = TrackData::TrackId("song");
  song.locationMode = LocationMode::Downloadable;
  // Loading until the decoder has ended, which may be before a frame is looked at: the reader
  // and the decoder run beside the test.
  const auto loading = [&song] {
    // Read once into a local, because the decoder may change the status between two reads and
    // neither comparison would then match.
    const auto status = song.Status();
    return status == AudioClipStatus::Loading || status == AudioClipStatus::WaitForOgg;
  };
  // The routine runs up to its first wait inside StartRoutine, so the status has already left
  // Pending on the next line.
  host->StartRoutine(song.LoadAudioClip());
  EXPECT_TRUE(loading());
  // The clock stands still until the reader is done, and in the next frame until the decoder is.
  Step();
  // Either status is right here: the file has been read by now, but whether the decoder has
  // finished depends on timing.
  EXPECT_TRUE(loading());
  Step();
  EXPECT_EQ(song.Status(), AudioClipStatus::WaitForOgg);
  // Called only once the status is WaitForOgg, the order that LoadAudio above keeps too.
  host->StartRoutine(song.WaitAndConvertOgg());
  EXPECT_EQ(song.Status(), AudioClipStatus::WaitForOgg) << "the clip comes a frame later";
  Step();
  ASSERT_EQ(song.Status(), AudioClipStatus::Loaded);
  EXPECT_EQ(song.audioClip->name, "OggFile");
  EXPECT_EQ(song.audioClip->LengthSamples(), 22050);
  // The decoder is released once its result has become a clip.
  EXPECT_FALSE(song.oggConverter);

  // One entry exists but cannot be decoded, the other does not exist at all. Both must end in
  // Failed and not stay in Loading.
  for (const auto* id : {"broken", "absent"}) {
    TrackDefinition failing;
    failing.trackId = TrackData::TrackId(id);
    failing.locationMode = LocationMode::Downloadable;
    EXPECT_EQ(LoadAudio(failing), AudioClipStatus::Failed) << id;
  }

  // A definition dropped while its music is read is left alone by its load; dropped while the
  // music is decoded, it takes the decoder down with it.
  for (const int framesBefore : {0, 1}) {
    auto dropped = std::make_unique<TrackDefinition>();
    dropped->trackId = TrackData::TrackId("song");
    dropped->locationMode = LocationMode::Downloadable;
    host->StartRoutine(dropped->LoadAudioClip());
    for (int frame = 0; frame < framesBefore; ++frame) Step();
    dropped.reset();
    Step();
    Step();
  }
}

// Loading ahead does the slow reading and decoding early but makes no clip, so the definition
// still goes through the usual load when its music is wanted.
TEST_F(TrackDefinitionTest, MusicLoadedAheadIsReadyWhenAskedForAndGoesWhenFreed) {
  PackPackage("KordoMainPackage.vtl",
              {Index(), {EntryId(1), "song.ogg", OggText(22050)}, {EntryId(2), "broken.ogg", "x"}});
  StartPackages();
  WriteText(packed / "WorkoutData/TrackData/shipped.ogg", OggText(4410));
  const struct {
    const char* id;
    LocationMode mode;
    bool ahead;  // whether LoadAudioClipAhead starts anything
    AudioClipStatus loaded;
    // Zero means that no clip is expected.
    std::int64_t frames;
  } cases[] = {
      {"song", LocationMode::Downloadable, true, AudioClipStatus::Loaded, 22050},
      {"shipped", LocationMode::Workouts, true, AudioClipStatus::Loaded, 4410},
      {"broken", LocationMode::Downloadable, true, AudioClipStatus::Failed, 0},
      // Nothing to read ahead: the load on demand finds that out as before.
      {"absent", LocationMode::Downloadable, false, AudioClipStatus::Failed, 0},
      {"mine", LocationMode::PlayerData, false, AudioClipStatus::Failed, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TrackDefinition definition;
    definition.trackId = TrackData::TrackId(c.id);
    definition.locationMode = c.mode;
    // Counted before anything is loaded, so that a clip left over after freeing shows as a higher
    // number.
    const auto assets = world.Assets().size();
    definition.LoadAudioClipAhead();
    // The worker may have ended already.
    const auto status = definition.Status();
    if (c.ahead) {
      EXPECT_TRUE(status == AudioClipStatus::Loading || status == AudioClipStatus::WaitForOgg);
    } else {
      // Where nothing can be read ahead the status is untouched, so the load on demand starts as
      // if this call had never been made.
      EXPECT_EQ(status, AudioClipStatus::Pending);
    }
    EXPECT_FALSE(definition.audioClip) << "the clip is the definition's once it is asked for";
    definition.LoadAudioClipAhead();  // loading already: nothing more starts
    Step();
    if (c.ahead) {
      // This holds for the broken file too: a decode that failed is reported only when the clip is
      // asked for.
      EXPECT_EQ(definition.Status(), AudioClipStatus::WaitForOgg) << "decoded beside the game";
    }
    // LoadAudio first puts the status back to Pending, since there is no clip yet, so
    // LoadAudioClip has to cope with a decode that was started or finished earlier.
    EXPECT_EQ(LoadAudio(definition), c.loaded);
    if (c.frames > 0) {
      ASSERT_TRUE(definition.audioClip);
      EXPECT_EQ(definition.audioClip->LengthSamples(), c.frames);
    }
    // Freeing must work in every outcome, including the failed cases that never had a clip.
    definition.FreeTrackData();
    Step();
    EXPECT_EQ(world.Assets().size(), assets) << "no clip is left behind";
  }

  // Freed while it loads ahead: the decode is given up with its clip, and the music loads
  // again on demand.
  const auto assets = world.Assets().size();
  TrackDefinition song;
  song.trackId = TrackData::TrackId("song");
  song.locationMode = LocationMode::Downloadable;
  song.LoadAudioClipAhead();
  song.FreeTrackData();
  // Back to Pending at once, without a Step, so a new load may be started straight away.
  EXPECT_EQ(song.Status(), AudioClipStatus::Pending);
  EXPECT_FALSE(song.oggConverter);
  Step();
  EXPECT_EQ(world.Assets().size(), assets);
  // Shows that giving up the first decode leaves nothing behind that would block or spoil the
  // second.
  EXPECT_EQ(LoadAudio(song), AudioClipStatus::Loaded);
}

TEST_F(TrackDefinitionTest, ResourceAndPlayerAudioLoadInTheirRoutine) {
  WriteText(packed / "WorkoutData/TrackData/shipped.ogg", OggText(4410));
  // 2205 samples at 22050 Hz. The clip must report the same 2205, so the file's own rate is kept
  // and nothing is resampled.
  platform::AudioData wav{
      .channels = 1, .sampleRate = 22050, .samples = std::vector<float>(2205, 0.5f)};
  std::filesystem::create_directories(Paths::TrackDataFolder(LocationMode::PlayerData));
  ASSERT_EQ(platform::WriteWav(Paths::TrackDataFolder(LocationMode::PlayerData) + "mine.wav", wav),
            "");
  const struct {
    const char* id;
    LocationMode mode;
    AudioClipStatus status;
    std::int64_t frames;
  } cases[] = {{"shipped", LocationMode::Workouts, AudioClipStatus::Loaded, 4410},
               {"mine", LocationMode::PlayerData, AudioClipStatus::Loaded, 2205},
               {"absent", LocationMode::Workouts, AudioClipStatus::Failed, 0},
               {"absent", LocationMode::Editor, AudioClipStatus::Failed, 0}};
  // The same LoadAudio helper serves these places as well as packages, so callers need not know
  // which kind of audio they will get.
  for (const auto& c : cases) {
    TrackDefinition definition;
    definition.trackId = TrackData::TrackId(c.id);
    definition.locationMode = c.mode;
    EXPECT_EQ(LoadAudio(definition), c.status) << c.id;
    if (c.frames > 0) EXPECT_EQ(definition.audioClip->LengthSamples(), c.frames);
  }
}

TEST_F(TrackDefinitionTest, AClipDestroyedElsewhereIsLoadedAgain) {
  WriteText(packed / "WorkoutData/TrackData/shipped.ogg", OggText(4410));
  TrackDefinition definition;
  definition.trackId = TrackData::TrackId("shipped");
  definition.locationMode = LocationMode::Workouts;
  ASSERT_EQ(LoadAudio(definition), AudioClipStatus::Loaded);
  // Destroys the clip behind the definition's back, as other code sharing the world's assets
  // could. The definition's reference turns empty, but its status is not told.
  world.DestroyAsset(*definition.audioClip);
  Step();
  ASSERT_FALSE(definition.audioClip);
  EXPECT_EQ(definition.Status(), AudioClipStatus::Loaded) << "as a stored status may read";
  // Works only because LoadAudio looks at the clip before the status.
  EXPECT_EQ(LoadAudio(definition), AudioClipStatus::Loaded);
  EXPECT_TRUE(definition.audioClip);

  definition.FreeTrackData();
  // Freeing resets status and clip together, so the two cannot disagree as they did after the
  // destruction above.
  EXPECT_EQ(definition.Status(), AudioClipStatus::Pending);
  EXPECT_FALSE(definition.audioClip);
}

TEST(WaveImageBytes, EachBinIsThePeakOfItsWindowWithFullScaleAtTheTop) {
  // 8 samples in 4 bins: windows [2i - 1, 2i + 1); sample 0 and the last one fall in none.
  const std::vector<float> samples{1.0f, 0.1f, -0.5f, 0.25f, 0.2f, -1.0f, 0.0f, 0.75f};
  // Bin 1 covers samples 1 and 2: the larger magnitude is 0.5, and 0.5 * 255 = 127.5 rounds to
  // 128. Bin 2 takes 0.25, giving 63.75 and so 64. Bin 3 has -1.0, whose sign is dropped, giving
  // 255. Bin 0 stays 0 although sample 0 is at full scale.
  EXPECT_EQ(WaveImageBytes(samples, 4), (std::vector<std::uint8_t>{0, 128, 64, 255}));
  EXPECT_EQ(WaveImageBytes(samples, 0), std::vector<std::uint8_t>{});
  // With fewer samples than bins the image still has the width asked for, and the single sample,
  // being sample 0, shows nowhere.
  EXPECT_EQ(WaveImageBytes(std::vector<float>{0.5f}, 3), (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST_F(TrackDefinitionTest, TheEditorsWaveImageIsWrittenBesideItsWav) {
  // 800 samples in 100 bins are 8 to a bin, all at full scale, so a filled bin reads 255.
  platform::AudioData wav{
      .channels = 1, .sampleRate = 8000, .samples = std::vector<float>(800, 1.0f)};
  const auto folder = Paths::TrackDataFolder(LocationMode::Editor);
  std::filesystem::create_directories(folder);
  ASSERT_EQ(platform::WriteWav(folder + "ed.wav", wav), "");
  TrackDefinition definition;
  definition.trackId = TrackData::TrackId("ed");
  definition.locationMode = LocationMode::Editor;
  host->StartRoutine(definition.GenerateWavImageData(100));
  Step();
  ASSERT_EQ(definition.waveTextureData.size(), 100u);
  // A bin from the middle is checked, as the first need not be filled even when the samples are at
  // full scale.
  EXPECT_EQ(definition.waveTextureData[50], 255);
  EXPECT_TRUE(log.Contains("Written wave image data"));
  // Knows nothing but the id and the place, so whatever it loads must come from the file the first
  // definition wrote.
  TrackDefinition reader;
  reader.trackId = definition.trackId;
  reader.locationMode = LocationMode::Editor;
  ASSERT_TRUE(reader.LoadWaveTextureData());
  EXPECT_EQ(reader.waveTextureData, definition.waveTextureData);
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

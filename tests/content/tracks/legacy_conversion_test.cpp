/*
 * Checks how song analyses in an older form reach the current library. The XML reader is tried
 * alone first; the later cases write files into the fixture's folders, add a TrackDataManager to
 * the world and then look at the disk. Conversion has two stages: starting the library moves files
 * named after a song to names made from that name's MD5, and DoesFileExist later turns the files
 * under such a name into one track-data record. Both stages meet in the analysis folder.
 */
#include <gtest/gtest.h>

#include "content/support/content_fixture.h"
#include "content/tracks/legacy_beat_structure.h"
#include "content/tracks/track_data_manager.h"
#include "core/tools/checksums.h"
#include "engine/core/game_object.h"
#include "platform/audio_files/sound_file.h"
#include "platform/files/preferences.h"

namespace Zentri::WorkoutDefinition {
namespace {

// As the data-contract serialiser writes a structure: members in its own order, prefixed
// namespaces for nested records, nil for an absent segment, the energy level by name.
constexpr const char* kLegacyXml =
    R"(<BeatStructureMadmom xmlns:i="http://www.w3.org/2001/XMLSchema-instance" )"
    R"(xmlns="http://schemas.datacontract.org/2004/07/">)"
    R"(<_isBuilt>true</_isBuilt>)"
    R"(<_barList><_bars><Bar><_avgEnergy>0.5</_avgEnergy><_beatIndex>0</_beatIndex>)"
    R"(<_duration>2</_duration><_startTime>0.25</_startTime></Bar></_bars></_barList>)"
    R"(<_beatList xmlns:a="http://schemas.datacontract.org/2004/07/Zentri">)"
    R"(<a:AverageBpm>120</a:AverageBpm><a:_beats>)"
    R"(<a:BeatInfo><a:_beatInBar>1</a:_beatInBar><a:_bpm>120</a:_bpm><a:_index>0</a:_index>)"
    R"(<a:_isLastBeat>false</a:_isLastBeat><a:_segment><a:_energyLevel>High</a:_energyLevel>)"
    R"(<a:_length>8.5</a:_length></a:_segment><a:_triggerTime>0.25</a:_triggerTime></a:BeatInfo>)"
    R"(<a:BeatInfo><a:_index>1</a:_index><a:_segment i:nil="true"/>)"
    R"(<a:_triggerTime>0.75</a:_triggerTime></a:BeatInfo>)"
    R"(</a:_beats></_beatList><_dataVersion>3</_dataVersion>)"
    R"(<_segmentList><_segments/></_segmentList></BeatStructureMadmom>)";

// Beat 1 lacks the bar position, tempo and last-beat flag that beat 0 carries, and its segment is
// nil, so the reader has to accept absent members and still find the trigger time after them.
TEST(LegacyBeatStructure, ReadsTheDataContractXmlByMemberName) {
  std::string error;
  const auto structure = BeatStructureFromDataContractXml(kLegacyXml, &error);
  ASSERT_TRUE(structure) << error;
  EXPECT_TRUE(structure->IsBuilt());
  EXPECT_EQ(structure->_beatList.AverageBpm, 120);
  ASSERT_EQ(structure->_beatList._beats.size(), 2u);
  const auto& first = structure->_beatList._beats[0];
  EXPECT_EQ(first._beatInBar, 1);
  EXPECT_FLOAT_EQ(first._triggerTime, 0.25f);
  ASSERT_TRUE(first._segment);
  EXPECT_EQ(first._segment->_energyLevel, Segment::EnergyLevel::High);
  EXPECT_FLOAT_EQ(first._segment->_length, 8.5f);
  EXPECT_FLOAT_EQ(structure->_beatList._beats[1]._triggerTime, 0.75f);
  ASSERT_EQ(structure->_barList._bars.size(), 1u);
  EXPECT_FLOAT_EQ(structure->_barList._bars[0]._duration, 2);
  EXPECT_TRUE(structure->_segmentList._segments.empty());

  // A root that is never closed, a different root element and text that is no XML must give a null
  // result, not a half-filled structure.
  for (const char* broken : {"", "<BeatStructureMadmom>", "<Other/>", "plain text"}) {
    EXPECT_FALSE(BeatStructureFromDataContractXml(broken, &error)) << broken;
  }
}

class LegacyConversion : public kordo::testing::ContentTest {
 protected:
  // Used as a plain string prefix for file names, so it has to end in a separator.
  std::string analysis;
  // The id is the hash of the song's file name without folder or extension, so the mp3 in the
  // playlist and the wav of the later test share it.
  std::string md5 = Utility::MD5::Md5Sum("My Song");

  void SetUp() override {
    ContentTest::SetUp();
    analysis = TrackDataManager::AnalysisFolder();
  }
  // Steps one frame before returning, because the tests expect the conversion at start to be
  // finished by then.
  TrackDataManager& StartLibrary() {
    auto& library = world.CreateObject("Tracks").AddComponent<TrackDataManager>();
    Step();
    return library;
  }
  // An absent file reads as a marker text, so a failed comparison shows what happened and the
  // optional is dereferenced only when there is a file.
  std::string Text(const std::filesystem::path& path) {
    return platform::IsFile(path) ? *platform::ReadFile(path) : "(none)";
  }
};

TEST_F(LegacyConversion, StartMovesTheOldSavesFilesUnderTheirIdsAndDropsLooseWavs) {
  const auto song = (folder / "music" / "My Song.mp3").string();
  WriteText(song, "audio");
  // The list mixes a CRLF line with an LF line, and its second song is not on disk.
  WriteText(writable / "Playlists" / "old.playlist.txt",
            song + "\r\n" + (folder / "music" / "Gone.mp3").string() + "\n");
  WriteText(writable / "My Song.madmom.txt", "0.5\t1\n");
  WriteText(writable / "My Song.beatstructuremadmom.txt", "old structure");
  WriteText(writable / "My Song.wav", "wav");
  WriteText(writable / "Stray.wav", "stray");
  WriteText(writable / "Keep.WAV", "keep");
  // Takes the target name of one of the three files of My Song, so that single move has to be
  // skipped while the other two go ahead.
  WriteText(analysis + md5 + ".beatstructuremadmom.txt", "already converted");

  StartLibrary();
  EXPECT_TRUE(log.Contains("playlistSaves 1"));
  EXPECT_EQ(Text(analysis + md5 + ".madmom.txt"), "0.5\t1\n");
  // The wav of a listed song must be moved before loose wavs are deleted, or it would go the way
  // of Stray.wav.
  EXPECT_EQ(Text(analysis + md5 + ".wav"), "wav");
  EXPECT_EQ(Text(analysis + md5 + ".beatstructuremadmom.txt"), "already converted");
  EXPECT_EQ(Text(writable / "My Song.beatstructuremadmom.txt"), "old structure")
      << "what would be overwritten stays where it was";
  EXPECT_FALSE(platform::IsFile(writable / "My Song.madmom.txt"));
  EXPECT_FALSE(platform::IsFile(writable / "Stray.wav"));
  EXPECT_TRUE(platform::IsFile(writable / "Keep.WAV")) << "the extension is compared exactly";
  EXPECT_TRUE(platform::IsFile(writable / "Playlists" / "old.playlist.txt"));
  // Read through a new Preferences object on the same folder, so the mark has to be stored and not
  // just held by the library.
  EXPECT_EQ(platform::Preferences(writable).GetInt("PlaylistConversion"), 1);
}

TEST_F(LegacyConversion, DoesFileExistTurnsALegacyAnalysisIntoTrackData) {
  auto& library = StartLibrary();
  const auto song = (folder / "music" / "My Song.wav").string();
  std::filesystem::create_directories(folder / "music");
  // 22050 mono samples at 44100 Hz last 0.5 s, the duration expected of the converted record
  // below.
  ASSERT_EQ(platform::WriteWav(song, {1, 44100, std::vector<float>(22050, 0.1f)}), "");
  const TrackData::TrackId id(md5);
  EXPECT_FALSE(library.DoesFileExist(id, song));

  WriteText(analysis + md5 + ".madmom.txt", "0.25\t1\n");
  WriteText(analysis + md5 + ".beatstructuremadmom.txt", kLegacyXml);
  // The question itself does the conversion: it reads both legacy files and the song, stores the
  // track data and only then can answer yes.
  ASSERT_TRUE(library.DoesFileExist(id, song));
  const auto stored = TrackDataManager::TrackDataFromFilename(id, LocationMode::PlayerData);
  EXPECT_EQ(stored.originalTrackName, "My Song") << "no title tag: the file's name";
  EXPECT_FLOAT_EQ(stored.duration, 0.5f);
  EXPECT_EQ(stored.bpm, 120);
  EXPECT_EQ(stored.originalFilePath, song);
  TrackData loaded = stored;
  // The beats are not usable straight from the stored record; this call builds beatStructure from
  // it.
  ASSERT_TRUE(loaded.LoadBeatStructure());
  EXPECT_EQ(loaded.beatStructure->_beatList._beats.size(), 2u);
  EXPECT_FALSE(platform::IsFile(analysis + md5 + ".madmom.txt"));
  EXPECT_FALSE(platform::IsFile(analysis + md5 + ".beatstructuremadmom.txt"));

  // Current track data wins; the legacy files are left alone.
  WriteText(analysis + md5 + ".madmom.txt", "0.25\t1\n");
  EXPECT_TRUE(library.DoesFileExist(id, song));
  EXPECT_TRUE(platform::IsFile(analysis + md5 + ".madmom.txt"));
  // An empty track-data file counts as none.
  WriteText(
      TrackDataManager::GetLocationpathPath(TrackData::TrackId("empty"), LocationMode::PlayerData),
      "");
  EXPECT_FALSE(library.DoesFileExist(TrackData::TrackId("empty"), song));
  EXPECT_FALSE(library.DoesFileExist(TrackData::TrackId("../up"), song));
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

/*
 * Builds a whole package from the test classes and songs, writes it to disk and reads it back
 * through the page store. The fixture does this afresh for each of its tests and keeps the list of
 * entries, which the tests search by name. From there they follow the links a player of the
 * package would: index to workout, workout to track records, cue to beat. What they read is
 * compared with the class library and song shelf the package was built from. The last test skips
 * the file and checks what the builder refuses.
 */
#include "package_build.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "builder_fixture.h"
#include "content/page_writer.h"
#include "content/pagestore/tovrel.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "engine/records/json.h"
#include "music/beats/beat_structure_madmom.h"
#include "platform/audio_files/ogg_decoder.h"

namespace builder {
namespace {

using Tabrix::IO::EntryInfo;
using Tabrix::IO::Tovrel;
using Zentri::MusicActions::MoveType;
using Zentri::MusicActions::MusicActionMoveCue;
using Zentri::MusicActions::MusicActionType;
using Zentri::WorkoutDefinition::WorkoutPlaylist;

// Cuts a name at its dots, so "a.b.c" gives a, b and c. The piece after the last dot is added even
// when empty, so the result holds at least one part and parts[0] can be read for any name.
std::vector<std::string> Split(const std::string& name) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t dot; (dot = name.find('.', begin)) != std::string::npos; begin = dot + 1) {
    parts.push_back(name.substr(begin, dot - begin));
  }
  parts.push_back(name.substr(begin));
  return parts;
}

// The package as the game meets it: written to a file, opened with the page database reader,
// entries found by the same name rules the game's package manager uses.
class PackageTest : public ::testing::Test {
 protected:
  // The order matters: the package is built from the library and the shelf, and it must be on disk
  // before the store opens it for reading. The entry list is taken once, as nothing is written
  // afterwards.
  void SetUp() override {
    library_ = ReadClassLibrary(testing::Data() / "classes");
    shelf_ = ReadSongShelf(testing::SongFolder(temp_));
    Tabrix::IO::WritePackage(temp_ / "TestPack.vtl",
                             BuildPackageEntries("TestPack", "Test Pack", library_, shelf_));
    store_.emplace(temp_ / "TestPack.vtl", Tabrix::IO::FileAccess::Read);
    entries_ = store_->ListFiles();
  }

  // A failed read is recorded but does not stop the test; the caller then gets whatever text
  // holds, so its own checks may fail too.
  std::string Read(const EntryInfo& entry) {
    std::string text;
    EXPECT_TRUE(store_->Read(entry.ID, text));
    return text;
  }

  // Hands the matcher both the full name and its parts, and returns a copy of the first entry it
  // accepts, or nothing when none fits.
  std::optional<EntryInfo> Find(auto matches) {
    for (const EntryInfo& entry : entries_) {
      if (matches(entry.FileName, Split(entry.FileName))) return entry;
    }
    return std::nullopt;
  }

  std::optional<EntryInfo> TrackEntry(const std::string& trackId, const std::string& kind) {
    return Find([&](const std::string&, const std::vector<std::string>& parts) {
      // The id is the first part and the kind the last but one, as in "song1.wdef.txt"; the ending
      // is not looked at. Three parts are required so that one part cannot serve as both id and
      // kind. An id with a dot in it would not be found.
      return parts.size() >= 3 && parts[parts.size() - 2] == kind && parts[0] == trackId;
    });
  }

  // Declared first so that it is destroyed last: the store goes before the folder is removed. The
  // shelf's music paths also point into this folder and are read during the tests.
  kordo::testing::TempFolder temp_;
  ClassLibrary library_;
  SongShelf shelf_;
  // Optional because the store can be opened only after SetUp has written the file.
  std::optional<Tovrel> store_;
  std::vector<EntryInfo> entries_;
};

TEST_F(PackageTest, IndexListsTheClassesOfThisPackageAndTheirWorkoutsReadBack) {
  auto index =
      Find([](const std::string& name, const auto&) { return name == "PackageIndex.json"; });
  ASSERT_TRUE(index);
  nlohmann::json json = nlohmann::json::parse(Read(*index));
  EXPECT_EQ(json["packageName"], "TestPack");
  EXPECT_EQ(json["displayName"], "Test Pack");
  ASSERT_EQ(json["workoutList"].size(), 2u);  // the class of another package stays out

  double total = 0;
  for (const auto& listed : json["workoutList"]) {
    // The index refers to a workout by the id of its entry, not by name, so this also proves that
    // the listed ids lead to readable entries.
    auto id = Tabrix::IO::Guid::Parse(listed["fileID"].get<std::string>());
    ASSERT_TRUE(id);
    std::string text;
    ASSERT_TRUE(store_->Read(*id, text));
    WorkoutPlaylist workout;
    ASSERT_TRUE(workout.LoadFromJSON(text));
    const auto& info = *workout.definition;
    EXPECT_EQ(listed["workoutName"], info.workoutName);
    EXPECT_EQ(listed["workoutID"], workout.workoutId().Text());
    total += info.duration;
    // The two classes may come in either order, so the name picks the checks; a workout with any
    // other name fails in the else branch.
    if (info.workoutName == "Rock'n'Roll") {
      EXPECT_EQ(info.authorName, "Ada Test");
      EXPECT_EQ(info.leaderboardId, "test_rock");
      EXPECT_TRUE(info.hasSquats);
      // Genres combine as bits: 1 | 2 is 3, so both must be set and no other.
      EXPECT_EQ(static_cast<int>(info.trackGenre), 1 | 2);
      ASSERT_EQ(workout.songs->size(), 3u);
      EXPECT_EQ((*workout.songs)[1].trackDataName, shelf_.facts.at("drive").id);
      // The class plays "steady" twice with "drive" between, so its duration counts "steady" twice
      // while the song list below names it once.
      EXPECT_NEAR(info.duration,
                  2 * shelf_.facts.at("steady").duration + shelf_.facts.at("drive").duration, 0.01);
      EXPECT_EQ(listed["songList"].size(), 2u);  // each song listed once
    } else {
      EXPECT_EQ(info.workoutName, "Hands Only");
      EXPECT_FALSE(info.hasSquats);
    }
  }
  // The package's duration is the sum over its workouts, so a song used by both classes counts in
  // each.
  EXPECT_NEAR(json["durationSeconds"].get<double>(), total, 0.01);
}

TEST_F(PackageTest, EveryCueLandsOnABeatOfItsSongsTrackData) {
  auto index =
      Find([](const std::string& name, const auto&) { return name == "PackageIndex.json"; });
  nlohmann::json json = nlohmann::json::parse(Read(*index));
  for (const auto& listed : json["workoutList"]) {
    std::string text;
    store_->Read(*Tabrix::IO::Guid::Parse(listed["fileID"].get<std::string>()), text);
    WorkoutPlaylist workout;
    workout.LoadFromJSON(text);
    for (const auto& song : *workout.songs) {
      // The track's records are found by id through the name rules; their beats time the cues.
      auto definitionEntry = TrackEntry(song.trackDataName, "wdef");
      auto dataEntry = TrackEntry(song.trackDataName, "trackdat");
      ASSERT_TRUE(definitionEntry && dataEntry) << song.trackDataName;
      // Read with the game's own track readers.
      std::string error;
      auto definition =
          Zentri::WorkoutDefinition::ParseTrackDefinition(Read(*definitionEntry), &error);
      ASSERT_TRUE(definition) << error;
      EXPECT_EQ(definition->trackId.trackId, song.trackDataName);
      Zentri::WorkoutDefinition::TrackData data;
      ASSERT_TRUE(engine::FromJson(Read(*dataEntry), data));
      EXPECT_EQ(data.trackId.trackId, song.trackDataName);
      ASSERT_TRUE(data.LoadBeatStructure());
      const auto& beats = data.beatStructure->_beatList._beats;
      ASSERT_FALSE(beats.empty());
      EXPECT_FALSE(data.beatStructure->_segmentList._segments.empty());
      // The offset stored with the track must agree with its beat list, since the cue times below
      // are worked out from both sides.
      EXPECT_FLOAT_EQ(data.firstBeatOffset, beats.front()._triggerTime);
      float bpm = definition->bpm;
      float delay = definition->firstBeatStartDelay;

      const auto& actions = *song.musicActionList;
      // The tempo comes first and the audio second, so a third action is the least that leaves
      // room for a cue.
      ASSERT_GE(actions.size(), 3u);
      EXPECT_EQ(actions[0]->musicActiontype, MusicActionType::BPM);
      EXPECT_EQ(actions[1]->musicActiontype, MusicActionType::Audio);
      int cues = 0;
      for (const auto& action : actions) {
        // The list mixes kinds of action; the cast gives null for those that are not move cues,
        // and they are skipped.
        auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
        if (!cue) continue;
        ++cues;
        size_t beat = static_cast<size_t>(std::floor(cue->beatNumber));
        ASSERT_LT(beat, beats.size());
        double part = cue->beatNumber - double(beat);
        // The same start time is reached in two ways, from the beat list and from the tempo with
        // the delay. At 120 beats a minute with a delay of 0.5 s, beat 10.5 must start at 5.25 +
        // 0.5 = 5.75 s, so beats[10] has to lie at 5.5 s. A drift between the list and the tempo
        // fails one of the two.
        EXPECT_NEAR(cue->startTime, beats[beat]._triggerTime + part * 60.0 / bpm, 1e-3);
        EXPECT_NEAR(cue->startTime, 60.0 / bpm * cue->beatNumber + delay, 1e-3);
      }
      // Without a least count, a song with no cues would pass the loop unchecked.
      EXPECT_GT(cues, 20);
    }
  }
}

TEST_F(PackageTest, CarriesEachSongsMusicAndEachClassesSpokenIntroduction) {
  for (const auto& [stem, song] : shelf_.facts) {
    auto music =
        Find([&](const std::string& name, const auto&) { return name == song.id + ".ogg"; });
    ASSERT_TRUE(music) << stem;
    std::string bytes = Read(*music);
    // The music must come back byte for byte, so packing may not encode it again.
    EXPECT_EQ(bytes, ReadText(shelf_.music.at(stem)));
  }
  // The game finds an introduction by the workout's name with "_" read as an apostrophe.
  auto intro = Find([](const std::string& name, const auto&) { return name == "Rock_n_Roll.ogg"; });
  ASSERT_TRUE(intro);
  std::string bytes = Read(*intro);
  // The decoder is given a view of the string's bytes, so the string has to stay alive and
  // unchanged during the call.
  auto audio =
      platform::DecodeOgg({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(audio) << audio.error;
  double seconds = audio.audio.Seconds();
  // The bounds are wide because only a plausible length of speech is wanted, not an exact one.
  EXPECT_GT(seconds, 0.5);
  EXPECT_LT(seconds, 5.0);
}

TEST(PackageBuild, RefusesUnknownSongsAndEmptyPackages) {
  kordo::testing::TempFolder temp;
  ClassLibrary library = ReadClassLibrary(testing::Data() / "classes");
  SongShelf shelf = ReadSongShelf(testing::SongFolder(temp));
  // No class in the test library names this package, so there would be nothing to put in it.
  EXPECT_THROW(BuildPackageEntries("NoSuchPack", "None", library, shelf), std::runtime_error);
  library.classes[0].songs.push_back("missing_song");
  // A plain EXPECT_THROW would not show the message, which must name the missing song so that the
  // class can be corrected.
  try {
    BuildWorkout(library.classes[0], shelf);
    ADD_FAILURE() << "a class with an unknown song was built";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing_song"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace builder

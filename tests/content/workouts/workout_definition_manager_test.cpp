/*
 * Builds small packages, loads them through DLCManager, TrackDataManager and
 * WorkoutDefinitionManager, and checks the resulting catalogue and the preloading of its audio. A
 * test calls PackWorkouts first, if it needs a package, and then StartContent, which steps frames
 * until loading is done. The catalogue and the package manager share one list object, so several
 * checks compare identity and not just content. Preloads are routines: they are started on a Host
 * component and advance only while the test steps the world.
 */
#include "content/workouts/workout_definition_manager.h"

#include <gtest/gtest.h>

#include "content/packages/dlc_manager.h"
#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "platform/audio_files/sound_file.h"

namespace Zentri::WorkoutDefinition {
namespace {

using kordo::testing::DefinitionJson;
using kordo::testing::EntryId;
using kordo::testing::OggText;
using Tabrix::IO::PackageEntry;

/// A workout of one song on `track` whose first action is its audio.
std::string WorkoutJson(std::string_view name, float duration, std::string_view track = "t1") {
  // Doubled braces come out as single ones. The action is itself JSON stored as a string inside
  // the outer JSON, which is why its quotes are escaped.
  return fmt::format(
      R"({{"definition":{{"workoutName":"{}","duration":{}}},"songs":[{{"trackDataName":"{}",)"
      R"("serialisedActionList":{{"actionList":[{{"musicActionType":3,"musicActionJSON":)"
      R"("{{\"startTime\":0.0,\"beatNumber\":0.0,\"musicActiontype\":3}}"}}]}}}}]}})",
      name, duration, track);
}

// Has no behaviour of its own. It gives the tests a component on which to start routines.
class Host : public engine::Component {};

class WorkoutCatalogueTest : public kordo::testing::ContentTest {
 protected:
  DLC::DLCManager* packages = nullptr;
  TrackDataManager* tracks = nullptr;
  WorkoutDefinitionManager* catalogue = nullptr;
  Host* host = nullptr;

  /// A main package listing `workouts` (name, duration, track), with the music of track t1.
  void PackWorkouts(const std::vector<std::tuple<std::string, float, std::string>>& workouts) {
    std::string listed;
    std::vector<PackageEntry> entries;
    for (std::size_t i = 0; i < workouts.size(); ++i) {
      const auto& [name, duration, track] = workouts[i];
      // Workout ids start at 10, which keeps them clear of ids 0 to 2 used for the index, the
      // definition and the music.
      const auto id = EntryId(static_cast<int>(i) + 10);
      // The fileID in the index must equal the id of the entry pushed below, because it links a
      // listed workout to its content.
      listed += fmt::format(R"({}{{"workoutName":"{}","fileID":"{}"}})", i ? "," : "", name,
                            id.ToString());
      entries.push_back({id, name + ".json", WorkoutJson(name, duration, track)});
    }
    // Added after the loop, because the index needs the complete list of workouts.
    entries.push_back({EntryId(0), "PackageIndex.json",
                       fmt::format(R"({{"packageName":"Main","workoutList":[{}]}})", listed)});
    entries.push_back({EntryId(1), "t1.wdef.txt", DefinitionJson("t1")});
    entries.push_back({EntryId(2), "t1.ogg", OggText(4410)});
    PackPackage("KordoMainPackage.vtl", entries);
  }
  /// The content objects of the Main scene, stepped until the catalogue and tracks are in.
  void StartContent() {
    host = &world.CreateObject("host").AddComponent<Host>();
    packages = &world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
    tracks = &world.CreateObject("Tracks").AddComponent<TrackDataManager>();
    catalogue = &world.CreateObject("Workouts").AddComponent<WorkoutDefinitionManager>();
    for (int frame = 0; frame < 100; ++frame) {
      // Both loads run over several frames, so the loop ends once the two are done, or after 100
      // frames.
      if (catalogue->workoutsLoaded && tracks->trackDataLoadComplete) break;
      Step();
    }
    // A failed ASSERT leaves only this helper, and the macro requires a function that returns
    // void.
    ASSERT_TRUE(catalogue->workoutsLoaded);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& workout : *catalogue->workoutList) {
      names.push_back(workout.definition->workoutName);
    }
    return names;
  }
  // Counts log lines that contain the text. A line that contains it twice still counts once.
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : log.lines) n += line.message.find(text) != std::string::npos;
    return n;
  }
  // Checks before each frame and gives up quietly at the limit, so callers assert the result
  // themselves.
  void StepUntil(const std::function<bool()>& done, int frames = 200) {
    for (int frame = 0; frame < frames && !done(); ++frame) Step();
  }
};

TEST_F(WorkoutCatalogueTest, TakesThePackagesListSortedByDurationAndFindsByNameOrId) {
  // Packed as 1800, 900, 1200, so the expected order can only come from sorting by duration.
  PackWorkouts({{"Long_Haul Round", 1800, "t1"}, {"Quick Jab", 900, "t1"}, {"Mid", 1200, "t1"}});
  StartContent();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Quick Jab", "Mid", "Long_Haul Round"}));
  EXPECT_EQ(catalogue->workoutList, packages->workoutList) << "the same list object";
  EXPECT_TRUE(log.Contains("DLC loaded. Noof workouts = 3"));

  const auto* byName = catalogue->GetWorkoutByIDOrName("Long_Haul Round");
  ASSERT_NE(byName, nullptr);
  // The id is the name without underscores and spaces: "Long_Haul Round" becomes "LongHaulRound".
  EXPECT_EQ(catalogue->GetWorkoutByIDOrName("LongHaulRound"), byName);
  // Lookup is case-sensitive, and the partial name after it finds nothing either.
  EXPECT_EQ(catalogue->GetWorkoutByIDOrName("longhaulround"), nullptr);
  EXPECT_EQ(catalogue->GetWorkoutByIDOrName("Long Haul"), nullptr);
}

TEST_F(WorkoutCatalogueTest, FolderLoadsAppendOrReplaceAndSkipWhatDoesNotRead) {
  PackWorkouts({{"A", 600, "t1"}, {"C", 1800, "t1"}});
  StartContent();
  const auto folder = Paths::WorkoutDefinitionFolder(LocationMode::PlayerData, Game::Kordo);
  // 1200 lies between the packaged 600 and 1800, so B lands in the middle only if the list is
  // sorted again after appending.
  WriteText(folder + "/B.workoutplaylist.txt", WorkoutJson("B", 1200));
  WriteText(folder + "/Broken.workoutplaylist.txt", R"({"definition":{"workoutName":)");
  // Keeps hold of the packages' list, to show which loads change it and which replace it.
  const auto shared = packages->workoutList;

  // With true, the folder's workouts are added to the list already in use, so the packages' list
  // grows as well.
  catalogue->LoadWorkoutPlaylists(LocationMode::PlayerData, Game::Kordo, true);
  EXPECT_TRUE(catalogue->workoutsLoaded) << "a folder is read within the call";
  EXPECT_EQ(catalogue->workoutList, shared);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(log.Contains("Broken.workoutplaylist.txt does not read and is skipped"));
  EXPECT_TRUE(platform::IsFile(folder + "/Broken.workoutplaylist.txt")) << "left as it is";

  // With false, the catalogue starts a new list, and the old one keeps its three workouts.
  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Game::Kordo, false);
  EXPECT_TRUE(catalogue->workoutsLoaded);
  EXPECT_TRUE(catalogue->workoutList->empty()) << "the editor has no folder yet";
  EXPECT_EQ(shared->size(), 3u) << "a new load leaves the packages' list alone";
}

TEST_F(WorkoutCatalogueTest, SaveWorkoutMakesItsFolderAndRefusesNamesLeavingIt) {
  StartContent();
  WorkoutPlaylist workout;
  // No package was made here, so the library does not know track t1 and the duration worked out on
  // saving stays 0.
  ASSERT_TRUE(workout.LoadFromJSON(WorkoutJson("Night Shift", 0)));
  ASSERT_TRUE(workout.Save(LocationMode::Editor));
  const auto folder = Paths::WorkoutDefinitionFolder(LocationMode::Editor, Game::Kordo);
  // currentpath holds the path of the file just written.
  EXPECT_EQ(catalogue->currentpath, folder + "/Night Shift.workoutplaylist.txt");
  EXPECT_EQ(workout.definition->duration, 0.0f) << "a track the library does not know adds nothing";

  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Game::Kordo, false);
  // Reading the folder back shows that the saved file parses and that nothing else was written
  // there.
  EXPECT_EQ(Names(), std::vector<std::string>{"Night Shift"});

  // The first name would climb out of the folder, the second would need a subfolder, and the third
  // gives no file name.
  for (const char* name : {"../Escape", "a/b", ""}) {
    workout.definition->workoutName = name;
    EXPECT_FALSE(catalogue->SaveWorkout(workout, LocationMode::Editor)) << name;
  }
  EXPECT_FALSE(catalogue->SaveWorkout(workout, LocationMode::Downloadable));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder).parent_path() /
                                       "Escape.workoutplaylist.txt"));
}

TEST_F(WorkoutCatalogueTest, PreloadOfAPackageTrackDecodesThenAttachesTheClip) {
  PackWorkouts({{"A", 600, "t1"}});
  StartContent();
  auto& workout = (*catalogue->workoutList)[0];
  host->StartRoutine(workout.PreloadTrack(0));
  // One frame is enough for the routine to fill in the song's trackDefinition, while the clip
  // itself may take longer.
  Step();
  auto* track = workout.songs->front().trackDefinition.get();
  ASSERT_NE(track, nullptr);
  // The song shares the library's definition object, so a clip decoded for one is there for both.
  EXPECT_EQ(track, tracks->GetTrackDefinition("t1").get()) << "the library's own definition";
  StepUntil([&] { return workout.songs->front().GetFirstAudioAction()->audioClip.Get(); });
  EXPECT_EQ(track->Status(), AudioClipStatus::Loaded);
  EXPECT_EQ(workout.songs->front().GetFirstAudioAction()->audioClip, track->audioClip);
  EXPECT_TRUE(log.Contains("Forcing track to load 0"));

  // Loaded already: attached one frame on, without forcing a load.
  workout.songs->front().GetFirstAudioAction()->audioClip = {};
  // Drops the first preload's messages, so the check below sees only those of the second.
  log.lines.clear();
  host->StartRoutine(workout.PreloadTrack(0));
  Step();
  EXPECT_TRUE(workout.songs->front().GetFirstAudioAction()->audioClip);
  EXPECT_FALSE(log.Contains("Forcing track to load"));

  // Clears the shared definition too: its status returns to Pending, so a later preload has to
  // load the clip again.
  workout.ClearAllAudioClips();
  EXPECT_EQ(track->Status(), AudioClipStatus::Pending);
  EXPECT_FALSE(track->audioClip);
}

TEST_F(WorkoutCatalogueTest, PreloadsThatCannotSucceedFailAndSaySo) {
  // "nope" has no definition in the package, which is what makes the second workout fail.
  PackWorkouts({{"A", 600, "t1"}, {"Unknown Track", 900, "nope"}});
  StartContent();
  auto& known = *catalogue->GetWorkoutByIDOrName("A");
  auto& unknown = *catalogue->GetWorkoutByIDOrName("UnknownTrack");

  host->StartRoutine(unknown.PreloadTracks());
  // The workout has a single song, so index 3 is out of range.
  host->StartRoutine(unknown.PreloadTrack(3));
  Step(3);
  // One message from the unknown track and one from the bad index.
  EXPECT_EQ(Count("Preload failed"), 2);
  EXPECT_EQ(unknown.songs->front().AudioStatus(), AudioClipStatus::Failed);

  auto& constants = world.CreateObject("Constants").AddComponent<Constants>();
  Step();
  // Makes a track that would otherwise load fail, which tests the failure path after the lookup
  // has succeeded.
  constants.forceAudioFail = true;
  bool done = false;
  // The lambda captures nothing and takes its references as parameters. Its closure is gone after
  // this statement, while the coroutine keeps its parameters, so captures would dangle at the
  // first resume.
  host->StartRoutine([](WorkoutPlaylist& w, bool& end) -> engine::Routine {
    // Waiting here means `done` is set only after the preload has ended, whether it succeeded or
    // failed.
    co_await w.PreloadTracks();
    end = true;
  }(known, done));
  StepUntil([&] { return done; });
  ASSERT_TRUE(done);
  EXPECT_EQ(known.songs->front().AudioStatus(), AudioClipStatus::Failed);
  EXPECT_FALSE(known.songs->front().GetFirstAudioAction()->audioClip);
  EXPECT_EQ(Count("Preload failed"), 3);
}

TEST_F(WorkoutCatalogueTest, PreloadOfAnImportedTrackReadsItsWav) {
  StartContent();
  const auto folder = Paths::TrackDataFolder(LocationMode::PlayerData);
  std::filesystem::create_directories(folder);
  // 441 samples at 44100 per second are 10 ms of sound. The count is checked again on the attached
  // clip.
  ASSERT_EQ(platform::WriteWav(folder + "w1.wav", {1, 44100, std::vector<float>(441, 0.5f)}), "");
  WorkoutPlaylist playlist;
  auto& song = playlist.AddSong("w1");
  // The definition is made by hand, so the library never has to know w1; its id leads to the file.
  song.trackDefinition = std::make_shared<TrackDefinition>();
  song.trackDefinition->trackId.trackId = "w1";
  // Much longer than the wav on purpose: CalcTotalLength must return 42, which shows that it uses
  // the definition and not the clip.
  song.trackDefinition->duration = 42;
  // The clip is attached to the song's first audio action, so the song needs one.
  song.musicActionList.emplace().push_back(std::make_unique<MusicActions::MusicActionAudio>());
  host->StartRoutine(playlist.PreloadTrack(0));
  Step(2);
  ASSERT_TRUE(song.GetFirstAudioAction()->audioClip);
  EXPECT_EQ(song.GetFirstAudioAction()->audioClip->LengthSamples(), 441);
  EXPECT_EQ(playlist.CalcTotalLength(), 42.0f);
}

// What the build ships: the packages of the packed data, as the game opens them.
TEST_F(WorkoutCatalogueTest, TheShippedPackagesGiveEveryClass) {
  const std::filesystem::path shipped = KORDO_PACKED;
  if (!std::filesystem::exists(shipped / "GameData" / "KordoMainPackage.vtl")) {
    GTEST_SKIP() << "the packages are built with the songs";
  }
  // Has to come before StartContent, which opens the packages from these folders.
  Tools::DataFolders::Set(writable, shipped);
  StartContent();
  ASSERT_GE(catalogue->workoutList->size(), 24u);
  float previous = 0;
  for (const auto& workout : *catalogue->workoutList) {
    // Each duration must be at least the previous one. Equal durations are allowed.
    EXPECT_GE(workout.definition->duration, previous) << workout.definition->workoutName;
    previous = workout.definition->duration;
    // Comparing addresses also catches two workouts with the same id, since a lookup returns only
    // one of them.
    EXPECT_EQ(catalogue->GetWorkoutByIDOrName(workout.workoutId().Text()), &workout);
    const auto& info = *workout.definition;
    // A value equal to that of a default WorkoutInfo would mean that the package left the field
    // unset.
    EXPECT_NE(info.leaderboardId, WorkoutInfo{}.leaderboardId) << info.workoutName;
    EXPECT_NE(info.authorName, WorkoutInfo{}.authorName) << info.workoutName;
    std::vector<std::uint8_t> voice;
    EXPECT_TRUE(packages->GetIntroVoiceOver(info.workoutName, voice)) << info.workoutName;
    for (const auto& song : *workout.songs) {
      // Each song must name a track the library has, or its preload would fail as in the "nope"
      // case.
      EXPECT_TRUE(tracks->GetTrackDefinition(song.trackDataName)) << song.trackDataName;
    }
  }
  auto& first = catalogue->workoutList->front();
  host->StartRoutine(first.PreloadTrack(0));
  // A real song gets a limit of 2000 frames in place of the default 200.
  StepUntil([&] { return first.songs->front().AudioStatus() == AudioClipStatus::Loaded; }, 2000);
  EXPECT_TRUE(first.songs->front().GetFirstAudioAction()->audioClip);
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

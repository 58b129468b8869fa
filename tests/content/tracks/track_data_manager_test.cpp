/*
 * Checks how TrackDataManager gathers track definitions and finds the track data that belongs to
 * them. Definitions come from the packed resources, the player's folder, the editor's folder and
 * the packages of a DLCManager, and they are read over several frames, so the tests write their
 * files first, then add the components and step the world until the list is complete. Track data
 * is looked up by id and place, either through static calls that need no library object or through
 * a loaded definition.
 */
#include "content/tracks/track_data_manager.h"

#include <gtest/gtest.h>

#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "core/constants/constants.h"
#include "engine/records/json.h"

namespace Zentri::WorkoutDefinition {
namespace {

using kordo::testing::DefinitionJson;
using kordo::testing::EntryId;

// Holds the two components under test. The world owns them; the pointers stay null until a test
// creates the objects, which it does after its files are written.
class TrackDataManagerTest : public kordo::testing::ContentTest {
 protected:
  TrackDataManager* library = nullptr;
  DLC::DLCManager* packages = nullptr;

  // The folder must end in a separator, as the id is appended directly.
  void Definition(const std::string& folder, std::string_view id, std::string_view title) {
    WriteText(folder + std::string(id) + ".wdef.txt", DefinitionJson(id, title));
  }
  // Does not step the world, so loading has not yet progressed when this returns.
  void StartLibrary() {
    packages = &world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
    library = &world.CreateObject("Tracks").AddComponent<TrackDataManager>();
  }
  // Gives up after 50 frames so that a load that never ends fails the test instead of hanging it.
  // The ASSERT leaves only this helper; the calling test carries on after it.
  void UntilLoaded() {
    for (int frame = 0; frame < 50 && !library->trackListLoaded(); ++frame) Step();
    ASSERT_TRUE(library->trackListLoaded());
  }
  // Keeps the order of the list, which the tests compare as well as the titles.
  static std::vector<std::string> Titles(const TrackDefinitionList& list) {
    std::vector<std::string> titles;
    for (const auto& definition : list) titles.push_back(definition->tagLibTitle);
    return titles;
  }
};

// The id "shared" exists in the resources, the player's folder and a package. Resources are read
// before the player's folder, so the player's copy is left out of its list.
TEST_F(TrackDataManagerTest, FillsItsListsBySourceAndTheFirstOfAnIdWins) {
  const auto resources = packed / "WorkoutData/TrackDefinitions";
  WriteText(resources / "shared.wdef.txt", DefinitionJson("shared", "resource"));
  WriteText(resources / "r2.wdef.txt", DefinitionJson("r2", "resource 2"));
  const auto player = Paths::DefinitionsFolder(LocationMode::PlayerData);
  Definition(player, "shared", "player copy");
  Definition(player, "p1", "player");
  // Neither this file nor the next one may stop the scan: p1 from the same folder still has to
  // load.
  WriteText(player + "bad.wdef.txt", "{ not json");
  WriteText(player + "empty.wdef.txt", "");
  Definition(Paths::DefinitionsFolder(LocationMode::Editor), "e1", "editor");
  PackPackage("KordoMainPackage.vtl",
              {Index(),
               {EntryId(1), "shared.wdef.txt", DefinitionJson("shared", "package copy")},
               {EntryId(2), "d1.wdef.txt", DefinitionJson("d1", "package")}});
  StartLibrary();
  UntilLoaded();

  // The order follows the file names, r2 before shared, and not the order in which the files were
  // written.
  EXPECT_EQ(Titles(library->trackDefinitionsResources),
            (std::vector<std::string>{"resource 2", "resource"}));
  EXPECT_EQ(Titles(library->trackDefinitionsPlayer), std::vector<std::string>{"player"});
  EXPECT_EQ(Titles(library->trackDefinitionsEditor), std::vector<std::string>{"editor"});
  EXPECT_EQ(Titles(*library->trackDefinitionsDLC),
            (std::vector<std::string>{"package copy", "package"}))
      << "package definitions are not compared with the others";
  EXPECT_EQ(library->trackDefinitionsDLC, packages->trackDefinitionsList) << "shared, not copied";
  // The joined list runs resources, player, editor, packages. It still holds "shared" twice, once
  // from the resources and once from the package.
  EXPECT_EQ(Titles(library->GetTrackDefinitionList()),
            (std::vector<std::string>{"resource 2", "resource", "player", "editor", "package copy",
                                      "package"}));

  // With two entries of this id in the joined list, the lookup returns the earlier one, from the
  // resources.
  EXPECT_EQ(library->GetTrackDefinition("shared")->tagLibTitle, "resource");
  // The place tells later loads where to find the track's data and audio, so it has to match the
  // source the definition was read from.
  EXPECT_EQ(library->GetTrackDefinition("shared")->locationMode, LocationMode::Workouts);
  EXPECT_EQ(library->GetTrackDefinition("p1")->locationMode, LocationMode::PlayerData);
  EXPECT_EQ(library->GetTrackDefinition("e1")->locationMode, LocationMode::Editor);
  EXPECT_EQ(library->GetTrackDefinition("d1")->locationMode, LocationMode::Downloadable);
  EXPECT_EQ(library->GetTrackDefinition("none"), nullptr);

  // The log names the file that could not be parsed, which is how a player's damaged definition
  // can be found.
  EXPECT_TRUE(log.Contains("bad.wdef.txt"));
  EXPECT_EQ(*platform::ReadFile(player + "bad.wdef.txt"), "{ not json") << "left as it is";
}

TEST_F(TrackDataManagerTest, WithoutInternalTracksThePlayersCopyIsTaken) {
  WriteText(packed / "WorkoutData/TrackDefinitions/shared.wdef.txt",
            DefinitionJson("shared", "resource"));
  Definition(Paths::DefinitionsFolder(LocationMode::PlayerData), "shared", "player copy");
  // The switch is set and Constants exists before the library is created, so the library's first
  // scan already runs without internal tracks.
  Constants::SetSwitchOverrides({"noInternalTracks"});
  world.CreateObject("Constants").AddComponent<Constants>();
  StartLibrary();
  UntilLoaded();
  EXPECT_TRUE(library->trackDefinitionsResources.empty());
  // With the resource list empty, the player's copy is the first of its id and is no longer
  // dropped as a duplicate.
  EXPECT_EQ(library->GetTrackDefinition("shared")->tagLibTitle, "player copy");
}

// Twelve definitions do not fit into whole batches of five, so the counts show the start of
// reading, the full batches and the rest.
TEST_F(TrackDataManagerTest, ReadsFiveDefinitionsAFrameAndWaitsForThePackages) {
  for (int i = 0; i < 12; ++i) {
    WriteText(packed / fmt::format("WorkoutData/TrackDefinitions/t{:02}.wdef.txt", i),
              DefinitionJson(fmt::format("t{:02}", i)));
  }
  // Created alone, without StartLibrary, so that no package manager exists yet.
  library = &world.CreateObject("Tracks").AddComponent<TrackDataManager>();
  std::vector<std::size_t> sizes;
  for (int frame = 0; frame < 8; ++frame) {
    Step();
    sizes.push_back(library->trackDefinitionsResources.size());
  }
  // Nothing on the first frame, one definition on the second, then five a frame: 1 + 5 = 6, 6 + 5
  // = 11, and the last one makes 12.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 1, 6, 11, 12, 12, 12, 12}));
  EXPECT_FALSE(library->trackListLoaded()) << "no package manager yet";

  // A package manager that turns up late is still noticed, and the list can then be completed
  // without reading the resources again.
  packages = &world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
  UntilLoaded();
  EXPECT_EQ(library->GetTrackDefinitionList().size(), 12u);
}

TEST_F(TrackDataManagerTest, TrackDataFilesOfEachPlace) {
  const TrackData::TrackId id("abc");
  // Establishes that the folder is absent, so that its existence below can only come from asking
  // for the path.
  EXPECT_FALSE(std::filesystem::exists(writable / "WorkoutEditor"));
  const auto editorPath = TrackDataManager::GetLocationpathPath(id, LocationMode::Editor);
  EXPECT_EQ(editorPath, writable.string() + "/WorkoutEditor/TrackData/abc.trackdata.txt");
  EXPECT_TRUE(std::filesystem::is_directory(writable / "WorkoutEditor")) << "the root is made";
  // Packed places give a resource name and not a disk path: the .txt ending is left off, although
  // the file written to the packed folder further down has it.
  EXPECT_EQ(TrackDataManager::GetLocationpathPath(id, LocationMode::Workouts),
            "WorkoutData/TrackData/abc.trackdata");
  EXPECT_EQ(TrackDataManager::GetLocationpathPath(id, LocationMode::Downloadable), "abc.trackdata");

  const auto path = TrackDataManager::GetLocationpathPath(id, LocationMode::PlayerData);
  WriteText(path, "");
  EXPECT_FALSE(TrackDataManager::DoesTrackDataExistByID(id, LocationMode::PlayerData))
      << "an empty file counts as missing";

  TrackData data;
  data.trackId = id;
  data.locationMode = LocationMode::PlayerData;
  data.bpm = 132;
  // The comma has to survive the round trip through the file.
  data.originalArtist = "A,B";
  ASSERT_TRUE(TrackDataManager::SaveTrackData(data));
  // Track data is written without indentation, unlike definitions, which are saved indented.
  EXPECT_EQ(*platform::ReadFile(path), engine::ToJson(data)) << "compact";
  EXPECT_TRUE(TrackDataManager::DoesTrackDataExistByID(id, LocationMode::PlayerData));
  // The file lies in a TrackData folder, so its name is taken as the id itself, here abc, and is
  // not hashed.
  EXPECT_TRUE(
      TrackDataManager::DoesTrackDataExist("/music/x/TrackData/abc.wav", LocationMode::PlayerData));
  EXPECT_EQ(TrackDataManager::TrackDataFromFilename(id, LocationMode::PlayerData).originalArtist,
            "A,B");

  WriteText(packed / "WorkoutData/TrackData/shipped.trackdata.txt", "{}");
  EXPECT_TRUE(TrackDataManager::DoesTrackDataExistByID(TrackData::TrackId("shipped"),
                                                       LocationMode::Workouts));
  // The same id was saved for the player above; one place does not answer for another.
  EXPECT_FALSE(TrackDataManager::DoesTrackDataExistByID(id, LocationMode::Workouts));

  // A track id is a file name: it cannot lead out of its folder.
  TrackData escaping;
  escaping.trackId = TrackData::TrackId("../../../escaped");
  EXPECT_EQ(TrackDataManager::GetLocationpathPath(escaping.trackId, LocationMode::PlayerData), "");
  EXPECT_FALSE(TrackDataManager::SaveTrackData(escaping));
  EXPECT_FALSE(std::filesystem::exists(folder / "escaped.trackdata.txt"));
}

// The id leads to a definition, and the definition's place decides which track data is read: a
// file for "with", a package entry for "boxed".
TEST_F(TrackDataManagerTest, TrackDataByIdIsLoadedOnceThroughItsDefinition) {
  const auto player = Paths::DefinitionsFolder(LocationMode::PlayerData);
  Definition(player, "with", "has data");
  Definition(player, "without", "has none");
  TrackData stored;
  stored.trackId = TrackData::TrackId("with");
  stored.originalTrackName = "Stored";
  WriteText(Paths::TrackDataFolder(LocationMode::PlayerData) + "with.trackdata.txt",
            engine::ToJson(stored));
  // Inside a package the entry ends in .trackdat.txt, while the file on disk ends in
  // .trackdata.txt.
  PackPackage("KordoMainPackage.vtl", {Index(),
                                       {EntryId(1), "boxed.wdef.txt", DefinitionJson("boxed")},
                                       {EntryId(2), "boxed.trackdat.txt", engine::ToJson(stored)}});
  StartLibrary();
  UntilLoaded();

  // An id without a definition gives null. A known id without data gives a record in the Failed
  // state, so callers have to check both.
  EXPECT_EQ(library->GetTrackDataByID("unknown"), nullptr);
  auto* data = library->GetTrackDataByID("with");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->trackDataState, TrackDataState::Ready);
  EXPECT_EQ(data->originalTrackName, "Stored");
  // The same pointer comes back, so the record is kept and not read a second time.
  EXPECT_EQ(library->GetTrackDataByID("with"), data);
  EXPECT_EQ(library->GetTrackDataByID("without")->trackDataState, TrackDataState::Failed);
  EXPECT_EQ(library->GetTrackDataByID("boxed")->trackDataState, TrackDataState::Ready);
  EXPECT_TRUE(
      TrackDataManager::DoesTrackDataExist("/TrackData/boxed.ogg", LocationMode::Downloadable));
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

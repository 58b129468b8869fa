/*
 * Checks which folder each location gives for workouts, track data and definitions, and when a
 * missing root is logged. Player and editor folders lie under the writable folder set through
 * DataFolders, while the packed ones are relative and begin with WorkoutData. LogCapture counts
 * the errors.
 */
#include "content/paths/paths.h"

#include <gtest/gtest.h>

#include "core/tools/data_folders.h"
#include "support/world_fixture.h"

namespace Zentri::WorkoutDefinition {
namespace {

using kordo::testing::LogCapture;
using LM = LocationMode;

TEST(Paths, EveryFolderByLocation) {
  // A writable folder reported with backslashes still gives forward slashes only.
  Tools::DataFolders::Set("C:\\Users\\mara\\Kordo", "packed");
  const std::string root = "C:/Users/mara/Kordo";
  const struct {
    LM mode;
    std::string workouts, trackData, definitions;
  } cases[] = {
      {LM::PlayerData, root + "/Playlists/WorkoutPlaylists/Kordo", root + "/Playlists/TrackData/",
       root + "/Playlists/TrackDefinitions/"},
      {LM::Editor, root + "/WorkoutEditor/WorkoutPlaylists/Kordo",
       root + "/WorkoutEditor/TrackData/", root + "/WorkoutEditor/TrackDefinitions/"},
      {LM::Workouts, "WorkoutData/WorkoutPlaylists/Kordo", "WorkoutData/TrackData/",
       "WorkoutData/TrackDefinitions/"},
      {LM::MyWorkout, "", "WorkoutData/TrackData/", "WorkoutData/TrackDefinitions/"},
      {LM::Downloadable, "", "", ""},
  };
  LogCapture log;
  // Sound and image folders must equal the track data folder. An empty result here is a valid
  // answer and logs nothing, as the zero count after the loop checks.
  for (const auto& c : cases) {
    const auto mode = static_cast<int>(c.mode);
    EXPECT_EQ(Paths::WorkoutDefinitionFolder(c.mode, Game::Kordo), c.workouts) << mode;
    EXPECT_EQ(Paths::TrackDataFolder(c.mode), c.trackData) << mode;
    EXPECT_EQ(Paths::WavDataFolder(c.mode), c.trackData) << mode;
    EXPECT_EQ(Paths::ImgDataFolder(c.mode), c.trackData) << mode;
    EXPECT_EQ(Paths::DefinitionsFolder(c.mode), c.definitions) << mode;
  }
  EXPECT_EQ(Paths::RootDataFolder(LM::PlayerData), root + "/Playlists");
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST(Paths, PlacesWithoutARootSayItEachTime) {
  LogCapture log;
  // Workouts comes twice, so logging only the first time would give three errors and not four.
  for (const auto mode : {LM::Workouts, LM::Workouts, LM::Downloadable, LM::MyWorkout}) {
    EXPECT_EQ(Paths::RootDataFolder(mode), "");
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 4);
  EXPECT_TRUE(log.Contains("No root path for these locations"));
  // The log keeps counting from above, so a total still at 4 means this call added none.
  EXPECT_EQ(Paths::RootDataFolder(static_cast<LM>(9)), "");
  EXPECT_EQ(log.Count(platform::LogType::Error), 4) << "a value outside the five is not logged";
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

/*
 * Builds folder paths as text from a location and, for playlists, a game. PlayerData and Editor
 * lead below the writable folder, packed locations to relative "WorkoutData" paths, and the
 * remaining ones to an empty string that callers must expect.
 */
#include "content/paths/paths.h"

#include <algorithm>

#include "core/tools/data_folders.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

std::string Slashed(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::string Writable() {
  return Tools::DataFolders::Writable().string();
}

bool IsLocal(LocationMode mode) {
  return mode == LocationMode::PlayerData || mode == LocationMode::Editor;
}

}  // namespace

std::string GameName(Game game) {
  switch (game) {
    case Game::Kordo:
      return "Kordo";
  }
  // A value without a case becomes its number, which then serves as the folder name.
  return std::to_string(static_cast<int>(game));
}

std::string Paths::RootDataFolder(LocationMode locationMode) {
  switch (locationMode) {
    case LocationMode::PlayerData:
      return Slashed(Writable() + "/Playlists");
    case LocationMode::Editor:
      return Slashed(Writable() + "/WorkoutEditor");
    case LocationMode::Workouts:
    case LocationMode::Downloadable:
    case LocationMode::MyWorkout:
      platform::Log::Error("No root path for these locations");
      return {};
  }
  return {};
}

std::string Paths::WorkoutDefinitionFolder(LocationMode locationMode, Game gameType) {
  // Testing for a local mode first keeps RootDataFolder from logging its error for the other
  // modes.
  if (IsLocal(locationMode)) {
    return RootDataFolder(locationMode) + "/WorkoutPlaylists/" + GameName(gameType);
  }
  // Narrower than IsPackedLocation: MyWorkout gets an empty string here, though the track folders
  // below do accept it.
  if (locationMode == LocationMode::Workouts)
    return "WorkoutData/WorkoutPlaylists/" + GameName(gameType);
  return {};
}

std::string Paths::TrackDataFolder(LocationMode locationMode) {
  if (IsLocal(locationMode)) return RootDataFolder(locationMode) + "/TrackData/";
  if (IsPackedLocation(locationMode)) return "WorkoutData/TrackData/";
  return {};
}

std::string Paths::DefinitionsFolder(LocationMode locationMode) {
  if (IsLocal(locationMode)) return RootDataFolder(locationMode) + "/TrackDefinitions/";
  if (IsPackedLocation(locationMode)) return "WorkoutData/TrackDefinitions/";
  return {};
}

}  // namespace Zentri::WorkoutDefinition

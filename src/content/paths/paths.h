// The folders of workouts, track definitions, track data, wavs and waveform bytes, by the place
// they are read from. These rules are the content library's layout on disk: what one run writes,
// the next finds only while they stay the same. Nothing here creates a folder; writers do.
#pragma once

#include <string>

#include "content/workouts/workout_playlist.h"

namespace Zentri::WorkoutDefinition {

class Paths {
 public:
  /// The player's and the editor's folder under the writable data folder, with forward slashes
  /// only. The packed and package locations have none: logged as an error, empty.
  static std::string RootDataFolder(LocationMode locationMode);
  /// No closing "/"; empty for packages and MyWorkout.
  static std::string WorkoutDefinitionFolder(LocationMode locationMode, Game gameType);
  /// Each ends in "/"; empty for packages, whose entries are found by name.
  static std::string TrackDataFolder(LocationMode locationMode);
  static std::string WavDataFolder(LocationMode locationMode) {
    return TrackDataFolder(locationMode);
  }
  static std::string ImgDataFolder(LocationMode locationMode) {
    return TrackDataFolder(locationMode);
  }
  static std::string DefinitionsFolder(LocationMode locationMode);
};

/// The packed resources, which cannot be written: Workouts and MyWorkout.
inline bool IsPackedLocation(LocationMode mode) {
  return mode == LocationMode::Workouts || mode == LocationMode::MyWorkout;
}

/// The value's name, which names the folder of its workouts.
std::string GameName(Game game);

}  // namespace Zentri::WorkoutDefinition

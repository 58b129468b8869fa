// The index of a content package, its entry "PackageIndex.json": the package's title and its
// workouts, each naming the entry that holds the workout's JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records/record.h"

namespace Zentri::DLC {

enum class WorkoutIntensity : std::int32_t {
  Mild = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
  Intense = 4
};

/// What a package carries for one song. The game finds track entries by name, not through these.
struct PackageSong {
  std::string trackName;
  bool imageData = false;
  bool oggFile = false;
  bool trackData = false;
  bool trackDefinition = false;
  std::string imageFileID;
  std::string oggFileID;
  std::string dataFileID;
  std::string definitionFileID;

  KORDO_FIELDS(trackName, imageData, oggFile, trackData, trackDefinition, imageFileID, oggFileID,
               dataFileID, definitionFileID)
};

struct PackageWorkout {
  std::string workoutName;
  std::string workoutID;
  /// The entry identifier of the workout's JSON, as hyphenated GUID text.
  std::string fileID;
  std::vector<PackageSong> songList;

  KORDO_FIELDS(workoutName, workoutID, fileID, songList)
};

struct DLCPackage {
  std::string packageName;
  std::vector<PackageWorkout> workoutList;
  WorkoutIntensity intensity = WorkoutIntensity::Mild;
  double durationSeconds = 0;
  std::string displayName;

  KORDO_FIELDS(packageName, workoutList, intensity, durationSeconds, displayName)
};

}  // namespace Zentri::DLC

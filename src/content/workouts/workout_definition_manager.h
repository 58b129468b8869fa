// The workout catalogue: every official class the menus, the class of the day, rooms, results and
// leaderboards look workouts up in. At start it takes the content packages' workout list itself
// (the same list object, not a copy) once the packages are open; the authoring tools reload it
// from their folder and save workouts through it. Others poll `instance` and `workoutsLoaded`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutDefinition {

class WorkoutDefinitionManager : public engine::Component {
 public:
  static inline engine::Static<WorkoutDefinitionManager*> instance{nullptr};

  /// Sorted by duration, shortest first, once loaded; null until a load has begun.
  std::shared_ptr<WorkoutList> workoutList;
  /// Folder of the last load; after SaveWorkout, the file written.
  std::string currentpath;
  Game currentGameType = Game::Kordo;
  /// The last load has finished and the list is sorted. Stays false when the packages' workouts
  /// could not be read.
  bool workoutsLoaded = false;

  void Start() override;
  void OnDestroy() override;

  /// (Re)loads the catalogue from a place, replacing the list unless `additive` (then the
  /// workouts are appended to the list there is). Returns at once: the load runs as a routine,
  /// and a load still running is abandoned. Folders are read in one step, packed resources one
  /// workout a frame, packages one entry a frame. A workout that does not read is logged and
  /// skipped, its file left as it is.
  void LoadWorkoutPlaylists(LocationMode loadingMode, Game gameType, bool additive);
  /// The workout folder of the place, for Kordo.
  void SetCurrentPath(LocationMode locationMode);
  /// Writes "<workout folder>/<workoutName>.workoutplaylist.txt" at the place, making the folder
  /// when needed. Refused, logged, for places that cannot be written (packed resources and
  /// packages) and for a name that is not one plain file name.
  bool SaveWorkout(WorkoutPlaylist& workout, LocationMode savingMode);
  /// The first workout whose id text or name equals `nameOrID` exactly; null when none does or no
  /// list exists ("Workout List not loaded").
  WorkoutPlaylist* GetWorkoutByIDOrName(std::string_view nameOrID) const;

 private:
  engine::Routine LoadPackages();
  engine::Routine LoadResources();
  void LoadFolder();
  void Sort();
  void Append(WorkoutPlaylist workout);

  std::optional<engine::RoutineId> loading_;
};

/// Orders a catalogue by duration, shortest first; workouts of equal length keep their order.
void SortByDuration(WorkoutList& workouts);

}  // namespace Zentri::WorkoutDefinition

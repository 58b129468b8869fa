/*
 * Fills the workout list from packages, packed texts or a folder, and writes workouts back to
 * disk. Start registers the instance and begins a package load. Each loader sorts the list before
 * it raises workoutsLoaded, so a reader that waits for the flag sees the final order. The package
 * and packed loads run as routines that a later load stops; the folder load finishes inside the
 * call.
 */
#include "content/workouts/workout_definition_manager.h"

#include <algorithm>

#include "content/packages/dlc_manager.h"
#include "content/paths/packed_resources.h"
#include "content/paths/paths.h"
#include "content/tracks/track_data.h"
#include "core/tools/io.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

void SortByDuration(WorkoutList& workouts) {
  const auto duration = [](const WorkoutPlaylist& workout) {
    return workout.definition ? workout.definition->duration : 0.0f;
  };
  // An insertion sort: stable, in place, and the catalogue holds a few dozen classes.
  for (auto next = workouts.begin(); next != workouts.end(); ++next) {
    // upper_bound lands behind equal durations, which keeps the sort stable. With 300, 200, 300
    // the 200 finds place 0 and the rotate gives 200, 300, 300; the last 300 finds its own place
    // and nothing moves.
    const auto place =
        std::ranges::upper_bound(workouts.begin(), next, duration(*next), {}, duration);
    std::rotate(place, next, next + 1);
  }
}

void WorkoutDefinitionManager::Start() {
  instance = this;
  LoadWorkoutPlaylists(LocationMode::Downloadable, Game::Kordo, false);
}

void WorkoutDefinitionManager::OnDestroy() {
  // Another manager may have registered since; its entry must survive the end of this one.
  if (*instance == this) instance = nullptr;
}

void WorkoutDefinitionManager::LoadWorkoutPlaylists(LocationMode loadingMode, Game gameType,
                                                    bool additive) {
  // Stopped before the list is touched, or the older load would go on appending to the new one.
  if (loading_) StopRoutine(*loading_);
  loading_.reset();
  // A new object rather than a cleared one: after a package load this is the packages' own list,
  // and clearing would empty it for them too.
  if (!additive || !workoutList) workoutList = std::make_shared<WorkoutList>();
  currentGameType = gameType;
  workoutsLoaded = false;
  SetCurrentPath(loadingMode);
  switch (loadingMode) {
    case LocationMode::Workouts:
    case LocationMode::MyWorkout:
      loading_ = StartRoutine(LoadResources());
      break;
    case LocationMode::Downloadable:
      loading_ = StartRoutine(LoadPackages());
      break;
    case LocationMode::PlayerData:
    case LocationMode::Editor:
      LoadFolder();
      break;
    default:
      platform::Log::Error("No workouts are kept at place {}", static_cast<int>(loadingMode));
  }
}

void WorkoutDefinitionManager::SetCurrentPath(LocationMode locationMode) {
  // MyWorkout is read like the packed workouts.
  const auto mode = locationMode == LocationMode::MyWorkout ? LocationMode::Workouts : locationMode;
  currentpath = Paths::WorkoutDefinitionFolder(mode, Game::Kordo);
}

void WorkoutDefinitionManager::Sort() {
  SortByDuration(*workoutList);
}

void WorkoutDefinitionManager::Append(WorkoutPlaylist workout) {
  workoutList->push_back(std::move(workout));
}

engine::Routine WorkoutDefinitionManager::LoadPackages() {
  // The package manager may appear later than this component, so its instance is waited for before
  // its initialisation.
  co_await engine::Until([] { return *DLC::DLCManager::instance != nullptr; });
  auto* packages = *DLC::DLCManager::instance;
  co_await engine::Until([packages] { return packages->initialised; });
  co_await packages->GetWorkoutList();
  if (!packages->workoutListLoaded) {
    workoutsLoaded = false;
    platform::Log::Error("DLC loading failed");
    co_return;
  }
  workoutList = packages->workoutList;
  // Reorders the list for the packages as well, since the object is shared.
  Sort();
  workoutsLoaded = true;
  platform::Log::Info("DLC loaded. Noof workouts = {}", workoutList->size());
}

engine::Routine WorkoutDefinitionManager::LoadResources() {
  const auto texts = PackedResources::TextsIn(currentpath);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) co_await engine::NextFrame();
    WorkoutPlaylist workout;
    if (workout.LoadFromJSON(WithoutBom(texts[i]))) {
      Append(std::move(workout));
    } else {
      platform::Log::Error("A packed workout in {} does not read and is skipped", currentpath);
    }
  }
  Sort();
  workoutsLoaded = true;
  co_await engine::NextFrame();
}

void WorkoutDefinitionManager::LoadFolder() {
  // A missing folder counts as an empty one: the load still ends with workoutsLoaded true.
  if (platform::IsFolder(currentpath)) {
    for (const auto& file : Tools::IO::GetVisibleFiles(currentpath, "*.txt")) {
      WorkoutPlaylist workout;
      if (workout.LoadFromJSON(WithoutBom(WorkoutPlaylist::WorkoutJsonFromPath(file)))) {
        Append(std::move(workout));
      } else {
        platform::Log::Error("The workout file {} does not read and is skipped", file);
      }
    }
  }
  Sort();
  workoutsLoaded = true;
}

bool WorkoutDefinitionManager::SaveWorkout(WorkoutPlaylist& workout, LocationMode savingMode) {
  const auto game = workout.definition ? workout.definition->game : Game::Kordo;
  if (IsPackedLocation(savingMode) || savingMode == LocationMode::Downloadable) {
    platform::Log::Error("Workouts cannot be saved into the packed data or a package");
    return false;
  }
  const auto folder = Paths::WorkoutDefinitionFolder(savingMode, game);
  if (folder.empty()) return false;
  // SaveToPath refuses a folder that does not exist, so it is made first.
  if (auto made = platform::CreateFolders(folder); !made) {
    platform::Log::Error("The workout folder {} cannot be made: {}", folder, made.ErrorMessage());
    return false;
  }
  if (!workout.SaveToPath(folder)) return false;
  const auto& name =
      workout.definition ? workout.definition->workoutName : WorkoutInfo{}.workoutName;
  currentpath = folder + "/" + name + std::string(kWorkoutFileSuffix);
  return true;
}

WorkoutPlaylist* WorkoutDefinitionManager::GetWorkoutByIDOrName(std::string_view nameOrID) const {
  if (!workoutList) {
    platform::Log::Warning("Workout List not loaded");
    return nullptr;
  }
  for (auto& workout : *workoutList) {
    // Id and name are tested entry by entry, so an earlier workout's name wins over a later one's
    // id. The pointer leads into the list's vector and must not be kept across an append or a
    // reload.
    if (workout.workoutId().Text() == nameOrID) return &workout;
    if (workout.definition && workout.definition->workoutName == nameOrID) return &workout;
  }
  return nullptr;
}

bool WorkoutPlaylist::Save(LocationMode locationMode) {
  // Derives the header first, since SaveWorkout writes it as it stands; the header changes even
  // when the save then fails.
  PreSave();
  auto* catalogue = *WorkoutDefinitionManager::instance;
  if (!catalogue) {
    platform::Log::Error("Workouts are saved through the catalogue, which is not there");
    return false;
  }
  return catalogue->SaveWorkout(*this, locationMode);
}

}  // namespace Zentri::WorkoutDefinition

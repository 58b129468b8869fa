/*
 * Answers the menus from the workout manager, and treats a missing manager like an unfinished
 * load.
 */
#include "ui/browser/catalogue.h"

#include "content/workouts/workout_definition_manager.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::WorkoutDefinitionManager;

bool CatalogueLoaded() {
  const auto* catalogue = *WorkoutDefinitionManager::instance;
  return catalogue && catalogue->workoutsLoaded && catalogue->workoutList;
}

std::vector<WorkoutDefinition::WorkoutPlaylist*> CatalogueClasses() {
  std::vector<WorkoutDefinition::WorkoutPlaylist*> classes;
  if (!CatalogueLoaded()) return classes;
  for (auto& workout : *(*WorkoutDefinitionManager::instance)->workoutList) {
    // These point into the manager's own list, and hold only while its elements stay in place.
    classes.push_back(&workout);
  }
  return classes;
}

}  // namespace Zentri::Kordo::UI

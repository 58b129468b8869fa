/*
 * Resolves a wanted workout name to the one to display, asking the legacy registry first and the
 * workout catalogue only when that has no match. An empty result means neither knows it.
 */
#include "content/legacy/content_registry.h"
#include "content/legacy/workout.h"
#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_playlist.h"
#include "debug/robot/robo_tasks.h"

namespace Zentri::Robot {

std::string ClassTileName(const std::string& wanted) {
  if (auto* registry = *Kordo::Content::instance) {
    for (const auto& workout : registry->_workouts) {
      if (workout && (workout->name == wanted || workout->_workoutName == wanted)) {
        // Either name may have matched, but the display name is preferred and the internal one
        // stands in when it is empty.
        return workout->_workoutName.empty() ? workout->name : workout->_workoutName;
      }
    }
  }
  if (auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance) {
    if (auto* workout = catalogue->GetWorkoutByIDOrName(wanted); workout && workout->definition) {
      return workout->definition->workoutName;
    }
  }
  return {};
}

}  // namespace Zentri::Robot

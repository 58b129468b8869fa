/*
 * Supplies the title step of the base panel for training: a result under the training id gets a
 * name, and any other gets none, which makes the base show its empty message.
 */
#include "ui/results/post_training_stats_view.h"

#include "profiles/results/workout_results.h"
#include "session/stats/current_workout.h"
#include "session/training/game_state_training.h"

namespace Zentri::Kordo::UI {

std::optional<std::string> PostTrainingStatsView::TitleOf(
    const Profiles::WorkoutResults& result) const {
  if (result.workoutId != GameStateTraining::kStatsId) return std::nullopt;
  const auto* current = *CurrentWorkout::instance;
  // The playlist's name comes from the running workout, not from the result; once that is gone,
  // the id itself serves as title.
  if (current && current->_workout && current->_workout->definition) {
    return current->_workout->definition->workoutName;
  }
  return std::string(GameStateTraining::kStatsId);
}

}  // namespace Zentri::Kordo::UI

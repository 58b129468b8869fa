// The home panel's class of the day: once the catalogue has loaded it picks today's class, shows
// its name, its minutes and the player's best hit rate in it, and its button starts the class
// through the environment panel.
#pragma once

#include <optional>
#include <vector>

#include "content/workouts/class_of_the_day_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace Zentri::Kordo::UI {

class MoveStatsView;

class ClassOfTheDay : public engine::Component {
 public:
  /// "LOADING..." until a class is chosen, then "CLASS OF THE DAY".
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Text> classNameText;
  /// Whole minutes and "M".
  engine::Ref<engine::Text> timeText;

  /// Today's index into the list, taken when the component starts.
  int recommendationDay = 0;
  /// A class has been chosen and shown.
  bool initialised = false;
  WorkoutDefinition::ClassOfTheDayList list;

  /// The chosen class; null until chosen.
  WorkoutDefinition::WorkoutPlaylist* workout() const { return workout_; }

  /// Makes the chosen class current, names its prepare state and opens the environment panel a
  /// frame later; logs "COD not set" while nothing is chosen.
  void OnCODButtonClicked();
  /// Shows the best finished result of the class on every gauge, or empties them.
  void UpdateResults();

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine WaitForWorkouts();
  engine::Routine OpenEnvironments();
  void ChooseDailyWorkout();
  const std::vector<engine::Ref<MoveStatsView>>& Gauges();

  WorkoutDefinition::WorkoutPlaylist* workout_ = nullptr;
  std::optional<std::vector<engine::Ref<MoveStatsView>>> gauges_;
};

}  // namespace Zentri::Kordo::UI

/*
 * Copies the catalogue's classes each time the panel is enabled, labels one page of buttons from
 * the copies, and raises the chosen copy by page position.
 */
#include "ui/leaderboards/class_board_picker.h"

#include "content/workouts/workout_definition_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Zentri::Kordo::UI {

void ClassBoardPicker::OnEnable() {
  classes_.clear();
  if (const auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
      catalogue && catalogue->workoutList) {
    for (const auto& workout : *catalogue->workoutList) {
      // SetPage reads each definition without a check, so classes without one must stay out of the
      // list.
      if (workout.definition) {
        classes_.push_back(std::make_shared<const WorkoutDefinition::WorkoutPlaylist>(workout));
      }
    }
  }
  if (onListChanged) onListChanged(static_cast<int>(classes_.size()));
}

void ClassBoardPicker::SetPage(int first) {
  first_ = first;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = buttons[i].Get();
    const auto at = static_cast<std::size_t>(first) + i;
    if (!button || at >= classes_.size()) continue;
    const auto& name = classes_[at]->definition->workoutName;
    if (auto* label = button->gameObject.GetComponentInChildren<engine::Text>(true)) {
      label->SetText(name);
    }
    button->gameObject.name = name;
  }
}

void ClassBoardPicker::Choose(int slot) {
  const auto at = static_cast<std::size_t>(first_ + slot);
  // With first_ at 8, slot 3 is class 11. A negative slot is refused on its own, since -1 would
  // reach class 7 on the previous page.
  if (slot >= 0 && at < classes_.size()) onChosen.Invoke(classes_[at]);
}

}  // namespace Zentri::Kordo::UI

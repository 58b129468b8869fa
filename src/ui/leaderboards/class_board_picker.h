// The classes of the catalogue as a paged row of buttons on the leaderboards panel: choosing one
// opens that class's board.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Kordo::UI {

class ClassBoardPicker : public engine::Component {
 public:
  /// The pre-made buttons of one page.
  std::vector<engine::Ref<engine::Button>> buttons;
  /// Raised with the class chosen.
  engine::Event<std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist>> onChosen;
  /// Told how many classes there are whenever the list is read.
  std::function<void(int count)> onListChanged;

  /// Fills the buttons from the class at `first` on.
  void SetPage(int first);
  /// The button at `slot` of the page was pressed.
  void Choose(int slot);

  void OnEnable() override;

 private:
  std::vector<std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist>> classes_;
  int first_ = 0;
};

}  // namespace Zentri::Kordo::UI

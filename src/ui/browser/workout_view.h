// The scrolling class lists: a tile for every class of the catalogue, and two switches: hide the
// classes with squats, show the endurance classes. A list snaps a row at a time, and its
// scrollbar reaches the last row however many classes there are. The lists differ only in the
// panel that holds them and the tile each clones.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/browser/workout_list_rules.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Zentri {
class GameObjectPrototype;
}

namespace Zentri::Kordo::UI {

class WorkoutButton;

class WorkoutListView : public engine::Component {
 public:
  /// The hidden tile that each class's tile is cloned from, below the grid.
  engine::Ref<GameObjectPrototype> workoutPrototype;
  std::vector<engine::Ref<WorkoutButton>> buttons;
  bool hideSquats = false;
  bool showEndurance = true;
  engine::Ref<engine::Toggle> toggleSquats;
  engine::Ref<engine::Toggle> toggleEndurance;
  /// Runs from 0 at the top to 1 at the bottom.
  engine::Ref<engine::Slider> workoutScrollbar;
  /// The grid of tiles; it moves up by whole rows inside its masked window.
  engine::Ref<engine::RectTransform> contentGrid;
  /// Says why no tile is shown.
  engine::Ref<engine::Text> emptyText;
  /// The grid's shape: tiles to a row, rows that fit the window, and the height of a row with
  /// the space below it.
  int columns = 4;
  int visibleRows = 2;
  float rowPitch = 200;

  void UpdateFilters();
  /// The scrollbar's handler.
  void OnScrollWorkoutList();
  /// The switches' handler.
  void ToggleOptions();

  int ShownCount() const { return shown_; }
  bool TilesBuilt() const { return built_; }

  void OnEnable() override;

 private:
  engine::Routine BuildTiles();
  void MoveGridTo(int firstRow);

  ListScroll scroll_;
  int shown_ = 0;
  bool built_ = false;
  bool waiting_ = false;
};

/// Every class, as compact tiles.
class WorkoutView final : public WorkoutListView {};

/// Every class with the player's best hit rates on each tile.
class WorkoutButtonInfoView final : public WorkoutListView {};

}  // namespace Zentri::Kordo::UI

// The player's best finished result of one class, on that class's tile: a hit-rate gauge for
// each group of moves, or every gauge empty while the class has not been finished.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Kordo::UI {

class MoveStatsView;

class WorkoutBestStatsView : public engine::Component {
 public:
  /// Shown when the tile has no class.
  engine::Ref<engine::GameObject> PercentageCell;
  WorkoutDefinition::WorkoutPlaylist* thisworkout = nullptr;
  bool _needsViewUpdate = false;

  /// The tile's class, or none.
  void UpdateBestStats(WorkoutDefinition::WorkoutPlaylist* workout);

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Refresh();
  const std::vector<engine::Ref<MoveStatsView>>& Gauges();

  std::optional<std::vector<engine::Ref<MoveStatsView>>> gauges_;
  std::optional<engine::RoutineId> refreshing_;
};

}  // namespace Zentri::Kordo::UI

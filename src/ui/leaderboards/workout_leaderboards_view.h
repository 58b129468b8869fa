// A class's leaderboards, opened from the class: the class's platform board around the player
// (shown on the blank board), and the player's own best scores of today and of all time.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Leaderboards {
class LeaderboardView;
}

namespace Zentri::Kordo::UI {

class GlobalLeaderboardView : public engine::Component {
 public:
  engine::Ref<Leaderboards::LeaderboardView> _leaderboardView;
  std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> workout;

  void Set(std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> _workout);
  /// Points the blank board at the workout's board and shows it.
  void RebuildUIQuest();
  /// Shows the player's own board of the workout's id, when there is one.
  void RebuildUI();
};

class MyScoresView : public engine::Component {
 public:
  engine::Ref<engine::Text> bestToday;
  engine::Ref<engine::Text> bestAlltime;
  std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> workout;

  void Set(std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> _workout);
  void RebuildUI();
};

class WorkoutLeaderboardsView : public engine::Component {
 public:
  engine::Ref<engine::Text> workoutName;
  engine::Ref<GlobalLeaderboardView> globalLeaderboardView;
  engine::Ref<MyScoresView> myScoresView;

  void Set(std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> workout);
};

}  // namespace Zentri::Kordo::UI

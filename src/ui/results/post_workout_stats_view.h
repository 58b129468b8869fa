// The results panel of a class: its score, calories, time and highest streak, and a hit-rate
// gauge for each group of moves, all of the profile's last stored result. It shows the result
// after the class and goes on showing it, from the account file, after the next start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Zentri::Profiles {
struct WorkoutResults;
}

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Leaderboards {
class LeaderboardView;
}

namespace Zentri::Kordo::UI {

class MoveStatsView;

class PostWorkoutStatsView : public engine::Component {
 public:
  /// Names the class the result belongs to.
  engine::Ref<engine::Text> _ClassNameLabel;
  engine::Ref<engine::Text> _ScoreLabel;
  engine::Ref<engine::Text> _CaloriesLabel;
  engine::Ref<engine::Text> _TimeLabel;
  /// Shows the highest streak of the result, and is captioned so.
  engine::Ref<engine::Text> _PreviousHighScoreLabel;
  /// The figures and gauges; hidden while there is no result to show.
  engine::Ref<engine::GameObject> figures;
  /// Says why nothing is shown.
  engine::Ref<engine::Text> emptyText;
  /// The class's board, when the panel has one.
  engine::Ref<Leaderboards::LeaderboardView> _leaderboardView;
  /// The gauges among the panel's active children, found by Init.
  std::vector<engine::Ref<MoveStatsView>> _moveStatsViews;

  /// Fills the panel from the last stored result; shows the empty message instead when there is
  /// none, or when it is not of a class in the catalogue.
  void Init();
  /// Asks the game-state machine for the state named `state`; the panel's buttons call it.
  void SwitchState(const std::string& state);

  bool Showing() const { return showing_; }

  void OnEnable() override;

 protected:
  /// What the result is called on the panel; nothing when this panel does not show it (a class
  /// panel shows only classes of the catalogue).
  virtual std::optional<std::string> TitleOf(const Profiles::WorkoutResults& result) const;

 private:
  /// The class of the catalogue the result is of, or null.
  static const ::Zentri::WorkoutDefinition::WorkoutPlaylist* CatalogueWorkout(
      const Profiles::WorkoutResults& result);
  void ShowNothing();
  void ShowBoard(const std::string& leaderboardId, const std::string& name);

  bool showing_ = false;
};

}  // namespace Zentri::Kordo::UI

// Today against the daily goal: the gauge of today's training minutes over the goal, the view
// that refreshes its gauges when shown and when the profile changes, and the slider that sets
// the goal (the one view of the activity page that writes).
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Zentri::Profiles {
struct SessionStats;
}

namespace Zentri::Kordo::UI {

class MoveStatsView;

class DailyGoalVsActualView : public engine::Component {
 public:
  /// The gauge it shows through: fill and percentage.
  engine::Ref<MoveStatsView> gauge;

  /// Today's minutes against the goal; without a profile the gauge keeps what it shows.
  void UpdateView(const Profiles::SessionStats* sessionstats, float time, engine::Ease easeType);
};

class DailyCalView : public engine::Component {
 public:
  bool _needsViewUpdate = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::optional<std::vector<engine::Ref<DailyGoalVsActualView>>> _statsViews;
};

class DailyGoalSliderView : public engine::Component {
 public:
  engine::Ref<engine::Slider> _goalSlider;
  engine::Ref<engine::Text> _caloriesLabel;
  /// Shows the new goal at once, when set.
  engine::Ref<DailyCalView> goalView;

  void OnEnable() override;
  /// Stores the slider's value, in whole minutes, as the goal.
  void UpdateValue();
};

/// Today's share of the goal, 0 to 1: full once the goal is met, and for a goal of no minutes
/// once any minute is trained.
float GoalRate(double secondsToday, int goalMinutes);

}  // namespace Zentri::Kordo::UI

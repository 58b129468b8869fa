// The statistics panel's views: the lifetime hit rate of every group of moves (TotalStatsView),
// today against the daily goal with the lifetime totals (AdditionalStatsPanel), and today's and
// this week's activity (ActivityButtonView). Each reads every stored result of the current
// profile and refreshes when shown and when the profile changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace Zentri::Kordo::UI {

class TotalStatsView : public engine::Component {
 public:
  void OnEnable() override;
  void Awake() override;

 private:
  void Refresh();
};

class AdditionalStatsPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> _goalMinutesToday;
  engine::Ref<engine::Text> _actualMinutesToday;
  engine::Ref<engine::Text> _totalCaloriesOverallToday;
  engine::Ref<engine::Text> _totalTimeSpentInGameToday;
  engine::Ref<engine::Text> _numberOfWorkoutsToday;
  engine::Ref<engine::Text> _overallWorkoutsDone;
  engine::Ref<engine::Text> _overallCaloriesBurnt;
  engine::Ref<engine::Text> _overallTimeSpent;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Refresh();
};

class ActivityButtonView : public engine::Component {
 public:
  engine::Ref<engine::Text> _totalCaloriesThisWeek;
  engine::Ref<engine::Text> _caloriesToday;
  engine::Ref<engine::Text> _timeSpentTodayLabel;
  bool _needsViewUpdate = true;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace Zentri::Kordo::UI

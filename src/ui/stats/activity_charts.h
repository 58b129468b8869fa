// The activity page's charts of the current profile's results: calories per day and hours per
// day over the last three weeks, the hours of each day of this week, and the weight stored with
// each day's results.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zentri::Kordo::UI {

class BarChart;
class LineChart;

class DailyCalorieChartView : public engine::Component {
 public:
  engine::Ref<BarChart> Graph;
  glm::vec4 _barMaterial{1};
  int _numDays = 21;
  bool firstRun = true;

  void OnEnable() override;
};

class DailyHoursChartView : public engine::Component {
 public:
  engine::Ref<LineChart> Graph;
  int _numDays = 21;

  void OnEnable() override;
};

class DailyWeightChartView : public engine::Component {
 public:
  engine::Ref<LineChart> Graph;
  int _numDays = 31;

  void Start() override;
};

class WeekHoursChartView : public engine::Component {
 public:
  engine::Ref<BarChart> BarChart;

  void OnEnable() override;
};

/// The names the scene's week chart holds: its group and its categories, Monday first.
inline constexpr const char* kWeekGroup = "Hours Trained This Week";
inline constexpr const char* kWeekDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
inline constexpr const char* kCalorieGroup = "Calories";
inline constexpr const char* kLineCategory = "Player 1";

}  // namespace Zentri::Kordo::UI

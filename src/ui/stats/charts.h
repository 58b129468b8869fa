// The data of the activity charts, which the kit's chart widgets draw: a bar chart of
// categories (one slot along the axis each) and groups (one bar in each slot), and a line chart
// of dated points per category. Changes are gathered between StartBatch and EndBatch; a widget
// draws again when the version moves on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace Zentri::Kordo::UI {

class BarChart : public engine::Component {
 public:
  struct Category {
    std::string name;
    glm::vec4 colour{1};
  };

  /// The unit of the values, written beside the vertical axis.
  std::string unit;
  /// The text under a category's slot; empty leaves the slot unnamed.
  std::function<std::string(int category)> categoryText;

  /// Changes made from here show at EndBatch.
  void StartBatch() {}
  void EndBatch();
  void ClearCategories();
  void AddGroup(const std::string& name);
  void AddCategory(const std::string& name, glm::vec4 colour);
  /// Ignored for a category or group the chart does not have.
  void SetValue(const std::string& category, const std::string& group, double value);
  /// The vertical axis follows the values at its low end, and at its high end.
  void SetAutomaticMinimum(bool on) { automaticMin_ = on; }
  void SetAutomaticMaximum(bool on) { automaticMax_ = on; }

  const std::vector<Category>& Categories() const { return categories_; }
  const std::vector<std::string>& Groups() const { return groups_; }
  double Value(std::size_t category, std::size_t group) const;
  /// The range the axis covers: from 0 unless the minimum follows the values, up to the
  /// highest value (or 1) unless the maximum is fixed.
  double Low() const;
  double High() const;
  double fixedMax = 1;
  std::uint64_t Version() const { return version_; }

 private:
  std::vector<Category> categories_;
  std::vector<std::string> groups_;
  std::vector<std::vector<double>> values_;  // [category][group]
  bool automaticMin_ = false;
  bool automaticMax_ = false;
  std::uint64_t version_ = 0;
};

class LineChart : public engine::Component {
 public:
  struct Point {
    engine::Clock::WallTime x;
    double y = 0;
  };
  struct Category {
    std::string name;
    std::vector<Point> points;  // in the order added
  };

  std::string unit;
  /// The text of a date under the horizontal axis.
  std::function<std::string(engine::Clock::WallTime)> dateText;
  /// Dates of the points that get a text under the axis; the others get a tick only.
  std::function<bool(std::size_t pointIndex, std::size_t pointCount)> labelled;
  /// The vertical axis starts at 0 unless the values decide its low end (a weight).
  bool fromZero = true;

  void StartBatch() {}
  void EndBatch() { ++version_; }
  void ClearCategory(const std::string& name);
  void AddPointToCategory(const std::string& name, engine::Clock::WallTime x, double y);

  const std::vector<Category>& Categories() const { return categories_; }
  std::uint64_t Version() const { return version_; }

 private:
  Category& Find(const std::string& name);

  std::vector<Category> categories_;
  std::uint64_t version_ = 0;
};

}  // namespace Zentri::Kordo::UI

/*
 * Stores chart data under names that are found by linear search, the first match being taken. In
 * the bar chart the rows of values_ run parallel to categories_ and their columns to groups_, so a
 * change to either list must change values_ too. The line chart makes a category when its name is
 * first used.
 */
#include "ui/stats/charts.h"

#include <algorithm>

namespace Zentri::Kordo::UI {

void BarChart::EndBatch() {
  ++version_;
}

void BarChart::ClearCategories() {
  categories_.clear();
  values_.clear();
}

void BarChart::AddGroup(const std::string& name) {
  groups_.push_back(name);
  for (auto& row : values_) row.resize(groups_.size());
}

void BarChart::AddCategory(const std::string& name, glm::vec4 colour) {
  categories_.push_back({name, colour});
  values_.emplace_back(groups_.size());
}

void BarChart::SetValue(const std::string& category, const std::string& group, double value) {
  const auto c = std::find_if(categories_.begin(), categories_.end(),
                              [&](const Category& item) { return item.name == category; });
  const auto g = std::find(groups_.begin(), groups_.end(), group);
  if (c == categories_.end() || g == groups_.end()) return;
  values_[static_cast<std::size_t>(c - categories_.begin())]
         [static_cast<std::size_t>(g - groups_.begin())] = value;
}

double BarChart::Value(std::size_t category, std::size_t group) const {
  if (category >= values_.size() || group >= values_[category].size()) return 0;
  return values_[category][group];
}

double BarChart::Low() const {
  // Starting at 0 keeps zero on the axis for positive values: 3 and 8 give 0, while -2 and 8 give
  // -2.
  double low = 0;
  if (automaticMin_) {
    for (const auto& row : values_) {
      for (double v : row) low = std::min(low, v);
    }
  }
  return low;
}

double BarChart::High() const {
  // A fixed maximum stands even when a value exceeds it.
  if (!automaticMax_) return fixedMax;
  double high = 0;
  for (const auto& row : values_) {
    for (double v : row) high = std::max(high, v);
  }
  return high;
}

LineChart::Category& LineChart::Find(const std::string& name) {
  for (auto& category : categories_) {
    if (category.name == name) return category;
  }
  // This may move the other categories in memory, so a reference from an earlier Find must not be
  // kept across it.
  return categories_.emplace_back(Category{name, {}});
}

void LineChart::ClearCategory(const std::string& name) {
  Find(name).points.clear();
}

void LineChart::AddPointToCategory(const std::string& name, engine::Clock::WallTime x, double y) {
  Find(name).points.push_back({x, y});
}

}  // namespace Zentri::Kordo::UI

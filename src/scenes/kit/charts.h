// The kit's charts: bars or a line over round ticks, with the unit over the values and dates or
// names under the slots, in type a player reads from where menus stand. The data lives in the
// chart components of the statistics views; the plot draws it whenever it changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {
class Text;
}

namespace Zentri::Kordo::UI {
class BarChart;
class LineChart;
}  // namespace Zentri::Kordo::UI

namespace Kit {

class Panel;

/// Draws the chart on its own object (a bar chart or a line chart) into its rectangle.
class ChartPlot : public engine::Graphic {
 public:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  void Update() override;

  /// What the plot drew last, for tests: one rectangle per bar, one point per line point.
  const std::vector<engine::Rect>& Bars() const { return bars_; }
  const std::vector<glm::vec2>& Points() const { return points_; }
  /// The texts of the ticks and the slots, bottom first and left first.
  std::vector<std::string> AxisTexts() const;

 private:
  struct Frame;
  Frame Layout() const;
  void RebuildLabels(const Frame& frame);
  engine::Text& Label(const std::string& text, glm::vec2 at, glm::vec2 pivot, float width);

  std::uint64_t seenVersion_ = ~0ull;
  std::uint64_t seenRect_ = ~0ull;
  std::vector<engine::Rect> bars_;
  std::vector<glm::vec2> points_;
  std::vector<engine::Ref<engine::Text>> labels_;
};

/// A card in `parent` with its title over a plot of `size` units; the bar chart's data.
Zentri::Kordo::UI::BarChart& BuildBarChart(const Panel& parent, const std::string& title,
                                           glm::vec2 size);
Zentri::Kordo::UI::LineChart& BuildLineChart(const Panel& parent, const std::string& title,
                                             glm::vec2 size);

}  // namespace Kit

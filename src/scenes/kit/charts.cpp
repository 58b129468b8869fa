/*
 * Draws bar and line charts as one UI mesh with text labels around it. A chart object carries a
 * ChartPlot and a data component, BarChart or LineChart; the build functions return the data for
 * the caller to fill. Update notices a change of data or size, rebuilds the labels and marks the
 * mesh dirty, and OnPopulateMesh later draws it. Both paths call Layout for the frame, so lines,
 * bars and labels are placed by the same Y and X mapping.
 */
#include "scenes/kit/charts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "ui/stats/chart_axes.h"
#include "ui/stats/charts.h"

namespace Kit {

using namespace Parts;
using Zentri::Kordo::UI::AxisTicks;
using Zentri::Kordo::UI::BarChart;
using Zentri::Kordo::UI::LineChart;

namespace {

/// A date under the axis may be this many captions wide ("12月29日", "29 déc.").
constexpr float kDateWidth = 5.5f;

// The caption's font size is the measure for margins and label boxes, so the chart's spacing grows
// with the theme's text.
float Caption() {
  return T().FontSize(TextRole::Caption);
}

// Corners run bottom left, top left, top right, bottom right, so `min` must be the lower left one.
void Quad(engine::VertexHelper& vh, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  engine::UIVertex v;
  v.color = colour;
  auto at = [&v](float x, float y) {
    auto copy = v;
    copy.position = {x, y, 0};
    return copy;
  };
  vh.AddQuad(at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y));
}

/// A segment as a band `width` wide.
void Segment(engine::VertexHelper& vh, glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour) {
  const glm::vec2 along = b - a;
  const float length = std::hypot(along.x, along.y);
  // Two points in the same place have no direction; dividing by their length would put NaN into
  // the mesh.
  if (length <= 0) return;
  // The direction turned by a quarter and scaled to half the width. For a step of (10, 0) and
  // width 4 this is (0, 2), so the band reaches 2 above and 2 below the line.
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
  engine::UIVertex v;
  v.color = colour;
  auto at = [&v](glm::vec2 p) {
    auto copy = v;
    copy.position = {p.x, p.y, 0};
    return copy;
  };
  vh.AddQuad(at(a - side), at(a + side), at(b + side), at(b - side));
}

// `r` runs from the centre to a corner, so the diamond is 2r wide and 2r high.
void Diamond(engine::VertexHelper& vh, glm::vec2 c, float r, glm::vec4 colour) {
  engine::UIVertex v;
  v.color = colour;
  auto at = [&v](glm::vec2 p) {
    auto copy = v;
    copy.position = {p.x, p.y, 0};
    return copy;
  };
  vh.AddQuad(at(c + glm::vec2(0, -r)), at(c + glm::vec2(-r, 0)), at(c + glm::vec2(0, r)),
             at(c + glm::vec2(r, 0)));
}

}  // namespace

/// Where the values are drawn inside the rectangle, and what the axis covers.
struct ChartPlot::Frame {
  engine::Rect plot;
  AxisTicks ticks;
  // Both stay null on an object without data; where both are set, the bars decide the value range
  // and the unit.
  const BarChart* bars = nullptr;
  const LineChart* line = nullptr;
  double firstTime = 0;
  double lastTime = 1;

  float Y(double value) const {
    // Maps the tick range onto the plot's height. With ticks from 0 to 100, plot.y 20 and height
    // 200, a value of 25 lands at 20 + 0.25 * 200 = 70. An empty range divides by 1 instead of 0.
    // Values outside the range are not clamped.
    const double span = ticks.max - ticks.min;
    return plot.y + static_cast<float>((value - ticks.min) / (span > 0 ? span : 1)) * plot.height;
  }
  float X(double seconds) const {
    // A single date has no span to divide by, so its point stands in the middle of the plot.
    if (lastTime <= firstTime) return plot.x + plot.width / 2;
    return plot.x + static_cast<float>((seconds - firstTime) / (lastTime - firstTime)) * plot.width;
  }
};

namespace {

double Seconds(engine::Clock::WallTime t) {
  // Kept as double: seconds since the epoch are too large for a float to tell nearby times apart.
  // X narrows to float only after taking the ratio.
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

}  // namespace

ChartPlot::Frame ChartPlot::Layout() const {
  Frame frame;
  const auto rect = GetRectTransform().GetRect();
  // With a caption size of 20, the plot starts 64 from the left and 40 from the bottom, and loses
  // 74 in width and 70 in height, which leaves 10 free on the right and 30 above.
  const float c = Caption();
  // Room for the values on the left, the dates below and the unit above.
  frame.plot = {rect.x + c * 3.2f, rect.y + c * 2.0f, rect.width - c * 3.7f,
                rect.height - c * 3.5f};
  frame.bars = gameObject.GetComponent<BarChart>();
  frame.line = gameObject.GetComponent<LineChart>();
  double low = 0, high = 0;
  if (frame.bars) {
    low = frame.bars->Low();
    high = frame.bars->High();
  } else if (frame.line) {
    bool any = false;
    for (const auto& category : frame.line->Categories()) {
      for (const auto& point : category.points) {
        // The first point sets all four limits. Starting from the defaults would pull the value
        // range to 0 and the time range back to the epoch.
        if (!any) {
          low = high = point.y;
          frame.firstTime = frame.lastTime = Seconds(point.x);
          any = true;
        }
        low = std::min(low, point.y);
        high = std::max(high, point.y);
        frame.firstTime = std::min(frame.firstTime, Seconds(point.x));
        frame.lastTime = std::max(frame.lastTime, Seconds(point.x));
      }
    }
    if (frame.line->fromZero) {
      // This only ever lowers the bottom, so negative values keep their place on the axis.
      low = std::min(low, 0.0);
    } else if (any) {
      // A weight moves little: the axis hugs it, with a margin above and below.
      const double margin = std::max((high - low) * 0.15, 1.0);
      // Values from 70 to 72 would get a margin of 0.3, so the minimum of 1 applies and the range
      // is 69 to 73; values from 60 to 80 get 3, giving 57 to 83.
      low -= margin;
      high += margin;
    }
  }
  frame.ticks = Zentri::Kordo::UI::RoundTicks(low, high);
  return frame;
}

void ChartPlot::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  // The recorded bars and points describe the current mesh, so they are emptied with it, even when
  // the plot turns out too small to draw.
  bars_.clear();
  points_.clear();
  const auto frame = Layout();
  const auto& palette = T().palette;
  const auto& plot = frame.plot;
  if (plot.width <= 0 || plot.height <= 0) return;
  // The grid goes in first so that bars and lines are drawn over it. The first tick is the axis
  // itself, thicker and in another colour.
  for (std::size_t i = 0; i < frame.ticks.values.size(); ++i) {
    const float y = frame.Y(frame.ticks.values[i]);
    const float thick = i == 0 ? 3.0f : 1.5f;
    Quad(vh, {plot.x, y - thick / 2}, {plot.x + plot.width, y + thick / 2},
         i == 0 ? palette.mutedText : palette.line);
  }
  if (frame.bars) {
    const auto& categories = frame.bars->Categories();
    // At least one group is assumed, so the division below is valid and a chart without named
    // groups still gets one bar for each category.
    const auto groups = std::max<std::size_t>(frame.bars->Groups().size(), 1);
    const float slot = plot.width / static_cast<float>(std::max<std::size_t>(categories.size(), 1));
    // Bars fill 64% of a slot, with 18% free on either side. For a width of 700, seven categories
    // and two groups, a slot is 100 and a bar 32, so the bars span 18 to 82.
    const float barWidth = slot * 0.64f / static_cast<float>(groups);
    for (std::size_t c = 0; c < categories.size(); ++c) {
      for (std::size_t g = 0; g < groups; ++g) {
        const double value = frame.bars->Value(c, g);
        const float left =
            plot.x + slot * static_cast<float>(c) + slot * 0.18f + barWidth * static_cast<float>(g);
        // Bars grow from zero, or from the bottom of the axis if that lies above zero. A negative
        // value hangs below the base, hence the min and abs in the rectangle.
        const float base = frame.Y(std::max(0.0, frame.ticks.min));
        const float top = frame.Y(value);
        engine::Rect bar{left, std::min(base, top), barWidth, std::abs(top - base)};
        // Recorded even when too flat to draw, so the bar of category c and group g stays at index
        // c * groups + g.
        bars_.push_back(bar);
        if (bar.height > 0.5f) {
          Quad(vh, bar.Min(), bar.Max(), categories[c].colour * color_);
        }
      }
    }
  }
  if (frame.line) {
    const float width = std::max(4.0f, Caption() * 0.16f);
    for (const auto& category : frame.line->Categories()) {
      std::vector<glm::vec2> line;
      for (const auto& point : category.points) {
        line.emplace_back(frame.X(Seconds(point.x)), frame.Y(point.y));
      }
      // Starts at the second point, so a line with one point has no segment and shows just its
      // diamond.
      for (std::size_t i = 1; i < line.size(); ++i) {
        Segment(vh, line[i - 1], line[i], width, palette.accent * color_);
      }
      for (const auto& p : line) {
        // Added after the segments, so the diamonds cover the joints between them.
        Diamond(vh, p, width * 1.4f, palette.accentHover * color_);
        points_.push_back(p);
      }
    }
  }
}

// Creates a label as a child object and records it in labels_, which is how RebuildLabels finds it
// again to destroy it. `at` is in the same coordinates as the frame, and `pivot` says which part
// of the text box sits there.
engine::Text& ChartPlot::Label(const std::string& text, glm::vec2 at, glm::vec2 pivot,
                               float width) {
  auto& object = Child("AxisText", gameObject);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  // Placed in the plot's own space: from the middle of its rectangle.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot(pivot);
  const auto own = GetRectTransform().GetRect();
  // The anchor is the rectangle's middle, so the centre is taken off: in a rectangle from 0 to
  // 400, an x of 50 becomes -150.
  rect.SetAnchoredPosition(at - own.Center());
  rect.SetSizeDelta({width, Caption() * 1.3f});
  auto& label = StyledText(object, text, TextRole::Caption);
  // Text longer than its box runs on past the edge instead of wrapping onto a second line.
  label.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  label.SetColor(T().palette.mutedText);
  labels_.emplace_back(label);
  return label;
}

void ChartPlot::RebuildLabels(const Frame& frame) {
  auto& world = engine::World::Current();
  for (auto& label : labels_) {
    // The handle gives null for a label that is already gone, which is then skipped.
    if (auto* text = label.Get()) world.Destroy(text->gameObject);
  }
  labels_.clear();
  const auto& plot = frame.plot;
  const float c = Caption();
  // The box ends 0.4 captions left of the plot and is 2.8 wide, which adds up to the 3.2 that
  // Layout keeps free there.
  for (double value : frame.ticks.values) {
    Label(Zentri::Kordo::UI::TickText(value, frame.ticks.step), {plot.x - c * 0.4f, frame.Y(value)},
          {1, 0.5f}, c * 2.8f)
        .SetAlignment(engine::TextAnchor::MiddleRight);
  }
  const std::string unit = frame.bars ? frame.bars->unit : frame.line ? frame.line->unit : "";
  // The unit heads the plot on the left, beside the top value rather than on it.
  if (!unit.empty()) {
    Label(unit, {plot.x + c * 0.2f, plot.y + plot.height + c * 0.75f}, {0, 0.5f}, c * 2.8f)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
  }
  // The dates stand clear below the lowest value, which is level with the axis.
  const float below = plot.y - c * 1.3f;
  if (frame.bars && frame.bars->categoryText) {
    const auto& categories = frame.bars->Categories();
    // The same slot width as in OnPopulateMesh; the two must change together, or the texts drift
    // away from their bars.
    const float slot = plot.width / static_cast<float>(std::max<std::size_t>(categories.size(), 1));
    for (std::size_t i = 0; i < categories.size(); ++i) {
      const auto text = frame.bars->categoryText(static_cast<int>(i));
      if (text.empty()) continue;
      Label(text, {plot.x + slot * (static_cast<float>(i) + 0.5f), below}, {0.5f, 0.5f},
            kDateWidth * c)
          .SetAlignment(engine::TextAnchor::MiddleCenter);
    }
  }
  if (frame.line && frame.line->dateText) {
    for (const auto& category : frame.line->Categories()) {
      const auto count = category.points.size();
      for (std::size_t i = 0; i < count; ++i) {
        // Without a `labelled` function, every point gets its date; with one, it picks by index
        // and count.
        if (frame.line->labelled && !frame.line->labelled(i, count)) continue;
        const auto& point = category.points[i];
        Label(frame.line->dateText(point.x), {frame.X(Seconds(point.x)), below}, {0.5f, 0.5f},
              kDateWidth * c)
            .SetAlignment(engine::TextAnchor::MiddleCenter);
      }
      break;  // one line's dates are enough
    }
  }
}

void ChartPlot::Update() {
  const auto* bars = gameObject.GetComponent<BarChart>();
  const auto* line = gameObject.GetComponent<LineChart>();
  const std::uint64_t version = bars ? bars->Version() : line ? line->Version() : 0;
  const std::uint64_t rect = GetRectTransform().RectVersion();
  // Compares versions, so an unchanged chart costs no label objects and no new mesh. A change of
  // size counts too, because positions depend on the rectangle.
  if (version == seenVersion_ && rect == seenRect_) return;
  seenVersion_ = version;
  seenRect_ = rect;
  // Labels are objects of their own and are replaced here at once, while the mesh is only marked
  // and drawn afterwards from a fresh Layout.
  RebuildLabels(Layout());
  SetVerticesDirty();
}

// The order is that of creation: tick values first, then the unit if there is one, then the dates
// or category texts.
std::vector<std::string> ChartPlot::AxisTexts() const {
  std::vector<std::string> texts;
  for (const auto& label : labels_) {
    if (const auto* text = label.Get()) texts.push_back(text->GetText());
  }
  return texts;
}

namespace {

engine::GameObject& Card(const Panel& parent, const std::string& title, glm::vec2 size) {
  auto card = parent.Column("Chart");
  card.Label(title, TextRole::Headline);
  auto& plot = Child("Plot", card.Object());
  auto& layout = plot.AddComponent<engine::LayoutElement>();
  layout.minWidth = layout.preferredWidth = size.x;
  layout.minHeight = layout.preferredHeight = size.y;
  // With minimum and preferred size equal and no flexibility, the column's layout has no reason to
  // stretch the plot beyond `size`.
  layout.flexibleWidth = layout.flexibleHeight = 0;
  auto& graphic = plot.AddComponent<ChartPlot>();
  graphic.raycastTarget = false;
  return plot;
}

}  // namespace

BarChart& BuildBarChart(const Panel& parent, const std::string& title, glm::vec2 size) {
  auto& plot = Card(parent, title, size);
  // The data comes first on the object, so the plot finds it when it draws.
  return plot.AddComponent<BarChart>();
}

// The returned line chart starts without points. ChartPlot looks the component up anew in Update
// and Layout, so data filled in later still appears once its version changes.
LineChart& BuildLineChart(const Panel& parent, const std::string& title, glm::vec2 size) {
  auto& plot = Card(parent, title, size);
  return plot.AddComponent<LineChart>();
}

}  // namespace Kit

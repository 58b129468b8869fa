// The kit's charts drawn from their data: bars in their slots at heights on the round axis, the
// tick and slot texts, and a line's points placed by date.
#include "scenes/kit/charts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "support/world_fixture.h"
#include "ui/stats/charts.h"

namespace Kit {
namespace {

using Zentri::Kordo::UI::BarChart;
using Zentri::Kordo::UI::LineChart;

class ChartsTest : public kordo::testing::WorldTest {
 protected:
  // Matches a whole text, so "0" is not found inside "50" or "100". The checks that a tick is
  // absent rely on this.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  Panel panel = Panel::Create("Charts", {1000, 0}, "CHARTS");
};

TEST_F(ChartsTest, BarsStandInTheirSlotsAtTheirShareOfTheAxis) {
  auto& bars = BuildBarChart(panel, "Calories", {800, 400});
  bars.StartBatch();
  bars.AddGroup("Calories");
  for (const char* name : {"0", "1", "2", "3"}) bars.AddCategory(name, glm::vec4(1));
  // Slot "2" is left without a value on purpose: it must still come out as a bar, with height 0,
  // so that the other bars keep their places.
  bars.SetValue("0", "Calories", 180);
  bars.SetValue("1", "Calories", 90);
  bars.SetValue("3", "Calories", 10);
  bars.SetValue("9", "Calories", 500);  // no such slot
  bars.SetAutomaticMinimum(true);
  bars.SetAutomaticMaximum(true);
  // Slots with an empty text still count as slots; here only the last one is named.
  bars.categoryText = [](int i) { return i == 3 ? std::string("Today") : std::string(); };
  bars.unit = "kcal";
  bars.EndBatch();
  Step(2);

  auto& plot = *bars.gameObject.GetComponent<ChartPlot>();
  const auto& drawn = plot.Bars();
  ASSERT_EQ(drawn.size(), 4u);
  // The ratio holds only while the axis starts at zero. On an axis from 50, the same values would
  // stand at 40 and 130.
  EXPECT_NEAR(drawn[1].height * 2, drawn[0].height, 0.01f) << "90 is half of 180";
  EXPECT_EQ(drawn[2].height, 0);
  for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_GT(drawn[i].x, drawn[i - 1].x);
  const auto texts = plot.AxisTexts();
  // The largest value is 180, so the automatic axis ends at the round 200 with ticks 50 apart.
  for (const char* tick : {"0", "50", "100", "150", "200"}) EXPECT_TRUE(Has(texts, tick)) << tick;
  EXPECT_TRUE(Has(texts, "kcal"));
  EXPECT_TRUE(Has(texts, "Today"));
  EXPECT_FALSE(Has(texts, "Ten"));

  // New values draw again on the next frame; the texts are not doubled.
  bars.SetValue("2", "Calories", 400);
  bars.EndBatch();
  Step();
  EXPECT_GT(plot.Bars()[2].height, plot.Bars()[0].height);
  // The equal count also rests on the axis for 400 having as many ticks as the one for 180, so a
  // change to the tick spacing can fail here without any text being doubled.
  EXPECT_EQ(plot.AxisTexts().size(), texts.size());
}

TEST_F(ChartsTest, ALinesPointsGoByDateAndAWeightAxisHugsItsValues) {
  auto& line = BuildLineChart(panel, "Weight", {800, 400});
  // A fixed whole number of days from the clock's epoch keeps the test independent of the day it
  // runs on.
  const engine::Clock::WallTime day0{std::chrono::hours(24 * 20000)};
  line.StartBatch();
  line.AddPointToCategory("Player 1", day0, 71);
  line.AddPointToCategory("Player 1", day0 + std::chrono::hours(24), 70.5);
  line.AddPointToCategory("Player 1", day0 + std::chrono::hours(24 * 4), 70);
  line.fromZero = false;
  line.dateText = [](engine::Clock::WallTime) { return std::string("date"); };
  line.EndBatch();
  Step(2);

  const auto& points = line.gameObject.GetComponent<ChartPlot>()->Points();
  ASSERT_EQ(points.size(), 3u);
  // The points lie on days 0, 1 and 4, so the gaps are one day and three days. Placing points by
  // index would make the gaps equal and fail here.
  EXPECT_NEAR((points[1].x - points[0].x) * 3, points[2].x - points[1].x, 0.01f);
  EXPECT_GT(points[0].y, points[2].y);
  const auto texts = line.gameObject.GetComponent<ChartPlot>()->AxisTexts();
  EXPECT_FALSE(Has(texts, "0")) << "the axis does not reach down to nothing";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "date"), 3);
}

/// Where a text's letters are drawn, in the world.
struct Ink {
  // The box starts inside out, so the first letter replaces both corners. A text with no letters
  // stays that way and crosses nothing.
  glm::vec2 min{1e9f}, max{-1e9f};
  // Boxes must overlap on both axes to cross. The comparisons are strict, so boxes that only share
  // an edge do not count.
  bool Crosses(const Ink& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};
// Scales each letter's quad from the text's own units to the world and grows one box around them
// all. The letters are measured rather than the rect, because rects may overlap where nothing is
// drawn. The rect needs a width and a height above zero, as both are divisors.
Ink InkOf(engine::Text& text) {
  const auto corners = text.GetRectTransform().GetWorldCorners();
  const auto rect = text.GetRectTransform().GetRect();
  const glm::vec2 scale{(corners[2].x - corners[0].x) / rect.width,
                        (corners[2].y - corners[0].y) / rect.height};
  // Quads are placed from the rect's top left corner with y upwards, so letters inside the rect
  // have y at or below zero.
  const glm::vec2 topLeft{corners[0].x, corners[2].y};
  Ink ink;
  for (const auto& quad : text.Layout().quads) {
    for (const glm::vec2 at : {quad.min, quad.max}) {
      ink.min = glm::min(ink.min, topLeft + at * scale);
      ink.max = glm::max(ink.max, topLeft + at * scale);
    }
  }
  return ink;
}

TEST_F(ChartsTest, TheUnitTheValuesAndTheDatesNeverWriteOverEachOther) {
  // Three weeks of days, the last one trained, as the activity page draws them.
  const engine::Clock::WallTime day0{std::chrono::hours(24 * 20000)};
  auto& hours = BuildLineChart(panel, "Hours", {800, 400});
  hours.StartBatch();
  // Only the last day has a value, and a very small one, which puts the line's peak at the far end
  // of a tiny range.
  for (int day = 0; day < 21; ++day) {
    hours.AddPointToCategory("Hours", day0 + std::chrono::hours(24 * day), day == 20 ? 0.04 : 0);
  }
  hours.unit = "h";
  hours.dateText = [](engine::Clock::WallTime) { return std::string("15 Dec"); };
  // Labels points 0, 7, 14 and 20. The last two are only six days apart, the tightest pair of
  // dates.
  hours.labelled = [](std::size_t i, std::size_t count) { return i % 7 == 0 || i + 1 == count; };
  hours.EndBatch();
  auto& calories = BuildBarChart(panel, "Calories", {800, 400});
  calories.StartBatch();
  calories.AddGroup("Calories");
  for (int day = 0; day < 21; ++day) calories.AddCategory(std::to_string(day), glm::vec4(1));
  calories.SetValue("20", "Calories", 6.6);
  calories.SetAutomaticMinimum(true);
  calories.SetAutomaticMaximum(true);
  calories.categoryText = [](int i) { return i % 7 == 0 ? std::string("15 Dec") : std::string(); };
  calories.unit = "kcal";
  calories.EndBatch();
  Step(2);

  for (auto* chart : {&hours.gameObject, &calories.gameObject}) {
    SCOPED_TRACE(chart->name);
    const auto texts = chart->GetComponentsInChildren<engine::Text>();
    // Guards the loops below, which would pass without checking anything if the chart had drawn no
    // texts.
    ASSERT_GT(texts.size(), 6u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Starting after i compares each pair once and keeps a text from being compared with itself,
      // which would always cross.
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(InkOf(*texts[i]).Crosses(InkOf(*texts[j])))
            << texts[i]->GetText() << " and " << texts[j]->GetText();
      }
    }
  }
}

}  // namespace
}  // namespace Kit

// The class lists' rules: tile minutes, the squat and endurance switches, and a scroll that
// reaches every row.
#include "ui/browser/workout_list_rules.h"

#include <gtest/gtest.h>

namespace Zentri::Kordo::UI {
namespace {

using WorkoutDefinition::WorkoutPlaylist;
using WorkoutDefinition::WorkoutStyle;

// 1799 s are 29.98 minutes and count as 29; only a full 1800 s make 30. Less than a minute gives
// 0, and so does a negative duration, where rounding down alone would give -1.
TEST(WorkoutListRules, MinutesRoundDown) {
  EXPECT_EQ(WholeMinutes(1799), 29);
  EXPECT_EQ(WholeMinutes(1800), 30);
  EXPECT_EQ(WholeMinutes(59.9f), 0);
  EXPECT_EQ(WholeMinutes(-5), 0);
}

TEST(WorkoutListRules, SwitchesHideSquatsEnduranceAndUnstyledClasses) {
  const auto header = [](WorkoutStyle style, bool squats) {
    WorkoutPlaylist::WorkoutInfo info;
    info.workoutStyle = style;
    info.hasSquats = squats;
    return info;
  };
  // An empty filter lists squats and endurance but hides classes without a style; extraStuff
  // brings those back. The endurance switch covers both Endurance and SuperEndurance and leaves
  // Speed alone.
  const struct {
    WorkoutStyle style;
    bool squats;
    ListFilter filter;
    bool listed;
  } cases[] = {
      {WorkoutStyle::Power, true, {}, true},
      {WorkoutStyle::Power, true, {.hideSquats = true}, false},
      {WorkoutStyle::Power, false, {.hideSquats = true}, true},
      {WorkoutStyle::Endurance, false, {.showEndurance = false}, false},
      {WorkoutStyle::SuperEndurance, false, {.showEndurance = false}, false},
      {WorkoutStyle::SuperEndurance, false, {}, true},
      {WorkoutStyle::Speed, false, {.showEndurance = false}, true},
      {WorkoutStyle::Undefined, false, {}, false},
      {WorkoutStyle::Undefined, false, {.extraStuff = true}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsListed(header(c.style, c.squats), c.filter), c.listed)
        << "style " << static_cast<int>(c.style) << " squats " << c.squats;
  }
}

TEST(WorkoutListRules, AListThatFitsHasNoScrollbar) {
  // 20 tiles in rows of 4 make 5 rows, which is exactly the window, so the limit itself still
  // fits. Any position then gives row 0, as there is nothing to scroll.
  const auto fits = ScrollFor(RowsFor(20, 4), 5);
  EXPECT_FALSE(fits.scrollbarShown);
  EXPECT_EQ(FirstVisibleRow(fits, 1), 0);
  EXPECT_FALSE(ScrollFor(0, 5).scrollbarShown);
}

TEST(WorkoutListRules, TheLowestPositionShowsTheLastRow) {
  // 41 tiles in rows of 4 are 11 rows; a window of 5 rows scrolls 6 steps.
  const auto scroll = ScrollFor(RowsFor(41, 4), 5);
  ASSERT_TRUE(scroll.scrollbarShown);
  // The handle is as large as the visible share of the rows, 5 of 11.
  EXPECT_FLOAT_EQ(scroll.handleSize, 5.0f / 11.0f);
  EXPECT_EQ(FirstVisibleRow(scroll, 0), 0);
  EXPECT_EQ(FirstVisibleRow(scroll, 0.5f), 3);
  // 0.99 of 6 steps is 5.94. Cutting that down to 5 would keep the last row hidden until the bar
  // is at its very end.
  EXPECT_EQ(FirstVisibleRow(scroll, 0.99f), 6);
  EXPECT_EQ(FirstVisibleRow(scroll, 1), 6);
  EXPECT_EQ(FirstVisibleRow(scroll, 1) + 5, 11) << "the last row is in the window";
  // Positions outside 0 to 1 are held at the nearest end, so the window never starts before row 0
  // or after row 6.
  EXPECT_EQ(FirstVisibleRow(scroll, 7), 6);
  EXPECT_EQ(FirstVisibleRow(scroll, -1), 0);
}

}  // namespace
}  // namespace Zentri::Kordo::UI

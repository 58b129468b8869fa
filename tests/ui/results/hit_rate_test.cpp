// The gauge's figures: the rate, its percentage text with halves to even, and the eased fill.
#include "ui/results/hit_rate.h"

#include <gtest/gtest.h>

namespace Zentri::Kordo::UI {
namespace {

// 3 of 8 is 37.5 and goes up to the even 38, while 1 of 8 is 12.5 and goes down to 12. With
// nothing generated the rate is 0, even with 5 hits, so there is no division by zero.
TEST(HitRate, PercentOfHitsWithHalvesToEven) {
  const struct {
    int hits, generated;
    const char* text;
  } cases[] = {
      {3, 8, "38%"},  {1, 8, "12%"}, {0, 0, "0%"}, {5, 0, "0%"},
      {8, 8, "100%"}, {2, 3, "67%"}, {0, 7, "0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentText(HitRate(c.hits, c.generated)), c.text) << c.hits << "/" << c.generated;
  }
}

// The arguments are rate, time passed, duration and ease. Halfway along a linear ease, a rate of
// 0.5 gives 0.5 × 0.5 = 0.25.
TEST(HitRate, FillGrowsAlongTheEaseToTheRate) {
  EXPECT_FLOAT_EQ(GaugeFill(0.375f, 0, 1, engine::Ease::OutCirc), 0);
  EXPECT_FLOAT_EQ(GaugeFill(0.375f, 1, 1, engine::Ease::OutCirc), 0.375f);
  EXPECT_FLOAT_EQ(GaugeFill(0.5f, 0.5f, 1, engine::Ease::Linear), 0.25f);
  EXPECT_GT(GaugeFill(0.5f, 0.5f, 1, engine::Ease::OutCirc), 0.25f) << "circular ease-out leads";
  EXPECT_FLOAT_EQ(GaugeFill(0.375f, 3, 1, engine::Ease::OutCirc), 0.375f) << "never overshoots";
  EXPECT_FLOAT_EQ(GaugeFill(0.6f, 0, 0, engine::Ease::OutCirc), 0.6f) << "no time: at once";
}

}  // namespace
}  // namespace Zentri::Kordo::UI

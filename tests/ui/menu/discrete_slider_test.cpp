/*
 * Checks how a meter turns a value from 0 to 1 into lit segments that then fade, first through the
 * pure functions and then on nine real segment objects. The fixture builds the meter's object
 * tree, SetValue flashes the segments, and advancing the world's clock lets them fade. The tests
 * read the result from the segments' state and from the color of their images. Segments() is
 * called on a meter that has had no frame run by the fixture, so the list has to be available
 * without one.
 */
#include "ui/menu/discrete_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

TEST(SegmentRules, HowManySegmentsAValueLightsAndHowTheyFade) {
  struct Case {
    float value;
    int segments, lit;
  };
  for (const auto& [value, segments, lit] : std::vector<Case>{{0.55f, 9, 5},
                                                              {0.3f, 9, 3},
                                                              {0, 9, 0},
                                                              {0.099f, 9, 0},
                                                              {1, 9, 9},
                                                              {1.5f, 9, 9},
                                                              {-1, 9, 0},
                                                              {0.5f, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << value << " of " << segments);
    // 0.55 of nine segments is 4.95 and lights 5, and 0.3 is 2.7 and lights 3. But 0.099 is 0.891
    // and lights none, so plain rounding does not reproduce this table. Values outside 0 to 1 act
    // like the nearer end, and zero segments light nothing.
    EXPECT_EQ(SegmentsLit(value, segments), lit);
  }
  EXPECT_FLOAT_EQ(AfterglowAlpha(0, 0.5f), 1);
  // Alpha falls in a straight line: 1 - 0.25 / 0.5 = 0.5.
  EXPECT_FLOAT_EQ(AfterglowAlpha(0.25f, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AfterglowAlpha(0.51f, 0.5f), 0);
  // A fade time of zero must give 0 at once and not divide by it.
  EXPECT_FLOAT_EQ(AfterglowAlpha(0.1f, 0), 0);
}

// A meter of nine segments in one column, as the kit builds them: each lit image below a slot.
class MeterTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto& root = world.CreateObject("Meter");
    root.AddComponent<engine::RectTransform>();
    meter = &root.AddComponent<DiscreteSlider>();
    for (int i = 0; i < 9; ++i) {
      auto& slot = world.CreateObject("Slot", &root.transform);
      auto& lit = world.CreateObject("Lit", &slot.transform);
      lit.AddComponent<engine::Image>();
      lit.AddComponent<DiscreteSliderSegment>();
    }
  }
  DiscreteSlider* meter = nullptr;
};

TEST_F(MeterTest, AValueFlashesTheSegmentsUpToItAndTheyFadeOverTheAfterglow) {
  meter->_segmentsAfterglowTime = 0.5f;
  const auto& segments = meter->Segments();
  ASSERT_EQ(segments.size(), 9u);
  // Counted from the last child back: the first segment is the bottom of a column.
  EXPECT_EQ(&segments[0]->transform.Parent()->gameObject,
            &meter->transform.Children().back()->gameObject);

  meter->SetValue(0.55f);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(segments[i]->state(),
              i < 5 ? DiscreteSliderSegment::State::AfterGlow : DiscreteSliderSegment::State::Off);
    EXPECT_FLOAT_EQ(segments[i]->GetComponent<engine::Image>()->Color().a, i < 5 ? 1 : 0);
  }
  Run(0.25);
  // The tolerance allows for the clock moving in whole frames, so the fade is not read at exactly
  // 0.25 seconds.
  EXPECT_NEAR(segments[0]->Alpha(), 0.5f, 0.03f);
  Run(0.3);
  // By now 0.55 seconds have been run, just past the 0.5 of the afterglow.
  EXPECT_EQ(segments[0]->state(), DiscreteSliderSegment::State::Off);
  EXPECT_FLOAT_EQ(segments[0]->GetComponent<engine::Image>()->Color().a, 0);
}

TEST_F(MeterTest, SegmentsTakeTheGradientAtTheirMiddles) {
  // Red rises from 0 to 1 along the meter; the threshold changes nothing.
  const Vorta::ColorGradient gradient({{0, {0, 0, 1, 1}}, {1, {1, 0, 1, 1}}});
  meter->UpdateSegmentColors(gradient, 0.8f);
  meter->SetValue(1);
  const auto& segments = meter->Segments();
  // Segment i samples the gradient at (i + 0.5) / 9, which gives about 0.056 for the first, 0.5
  // for index 4 and about 0.944 for the last.
  EXPECT_NEAR(segments[0]->GetComponent<engine::Image>()->Color().r, 0.5f / 9, 1e-5f);
  EXPECT_NEAR(segments[4]->GetComponent<engine::Image>()->Color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(segments[8]->GetComponent<engine::Image>()->Color().r, 8.5f / 9, 1e-5f);
}

}  // namespace
}  // namespace Zentri

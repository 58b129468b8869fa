/*
 * Checks the views that developers use to watch motion: the mapping of a speed onto a slider, the
 * arrow and label for a list's energy, and the tracker that records a glove's positions. The view
 * tests fill lists or move objects and then read what the views show.
 */
#include "debug/tools/motion_views.h"

#include <gtest/gtest.h>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "rhythm/scoring/point_list_view.h"
#include "support/world_fixture.h"

namespace Zentri::Robot {
namespace {

TEST(SpeedOnSlider, MapsTheSpanOntoTheSliderAndKeepsWithinIt) {
  const struct {
    float speed, bottom, top, expected;
  } cases[] = {
      {0.06f, 0, 0.12f, 0.5f},  {-1, 0, 0.12f, 0},     {1, 0, 0.12f, 1},
      {0.2f, 0.1f, 0.3f, 0.5f}, {0.1f, 0.1f, 0.1f, 0}, {0.2f, 0.1f, 0.1f, 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SpeedOnSlider(c.speed, c.bottom, c.top), c.expected, 1e-6f)
        << c.speed << " in " << c.bottom << ".." << c.top;
  }
}

// The list a view follows must outlive it, so it is made before the world and kept after.
struct FollowedList {
  PointList list;
};

// Base classes are built from left to right and destroyed in reverse, so the order of these two is
// what gives the list its longer life.
class MotionViewsTest : public FollowedList, public kordo::testing::WorldTest {
 protected:
  Constants& constants = engine::CreateObject("Constants").AddComponent<Constants>();
};

TEST_F(MotionViewsTest, TheEnergyArrowShowsOnlyAboveTheThresholdAndPointsAlongTheMotion) {
  constants.EnergyThreshold = 0.5f;
  auto& arrow = engine::CreateObject("Arrow");
  auto& label = engine::CreateObject("Label").AddComponent<engine::Text>();
  auto& view = engine::CreateObject("View").AddComponent<EnergyView>();
  view._pointList = &list;
  view._arrowTransform = arrow.transform;
  view._infoLabel = label;
  // Turned as the developers' scene turns it, by the list's own view.
  auto& turn = view.gameObject.AddComponent<PointListView>();
  turn._pointList = &list;
  turn._arrowTransform = arrow.transform;
  Step();
  EXPECT_FALSE(arrow.ActiveSelf());

  list.Add({0, 1, 0});
  // With the threshold at 0.5 a move of 0.1 shows nothing, while the point 1.4 further on brings
  // up the arrow. No Step follows these calls, because the views react as the list changes.
  list.Add({0, 1, 0.1f});
  EXPECT_FALSE(arrow.ActiveSelf()) << "a small motion";
  EXPECT_EQ(label.GetText(), "");

  list.Add({0, 1, 1.5f});
  EXPECT_TRUE(arrow.ActiveSelf());
  EXPECT_NEAR((arrow.transform.LocalRotation() * glm::vec3(0, 0, 1)).z, 1, 1e-5f);
  EXPECT_EQ(label.GetText(), VectorText(list._energyVector));

  list.Clear();
  EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(MotionViewsTest, TheTrackerKeepsAsManyPositionsAsItsTemplateWhileTheGloveIsActive) {
  auto& glove = engine::CreateObject("Glove");
  auto& tracker = glove.AddComponent<Vorta::ControllerMotionTracker>();
  auto& view = engine::CreateObject("View").AddComponent<DebugShowMoveTracker>();
  view._moveTracker = tracker;
  // The twelve template points set the length of the queue: after 40 frames it holds 12 positions,
  // the newest at z 0.39.
  for (int i = 0; i < 12; ++i) view._motionTemplate1.Add({0, 0, 0.1f * i});
  for (int i = 0; i < 40; ++i) {
    glove.transform.SetLocalPosition({0, 0, 0.01f * i});
    Step();
  }
  ASSERT_EQ(view._pointQueue.Count(), 12);
  EXPECT_EQ(view._pointQueue._positions.back(), glm::vec3(0, 0, 0.01f * 39));

  // The glove moves only after it is switched off, so a view that still recorded would end with
  // the position (1, 1, 1).
  glove.SetActive(false);
  glove.transform.SetLocalPosition({1, 1, 1});
  Step(5);
  EXPECT_EQ(view._pointQueue._positions.back(), glm::vec3(0, 0, 0.01f * 39));
}

}  // namespace
}  // namespace Zentri::Robot

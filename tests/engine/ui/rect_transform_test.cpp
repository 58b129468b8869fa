/*
 * Checks the world corners and sizes that rects get from their anchors, pivot and offsets, on a
 * screen canvas, on a scaled canvas in the world and under a parent that changes size.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

TEST_F(UiTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
  auto& panel = Element("panel", {100, 50, 200, 80});
  const auto corners = panel.GetWorldCorners();
  EXPECT_EQ(corners[0], glm::vec3(100, 50, 0));
  EXPECT_EQ(corners[1], glm::vec3(100, 130, 0));
  EXPECT_EQ(corners[2], glm::vec3(300, 130, 0));
  EXPECT_EQ(corners[3], glm::vec3(300, 50, 0));
}

TEST_F(UiTest, AWorldCanvasPlacesRectsInMetres) {
  auto& object = world.CreateObject("menu");
  auto& menu = object.AddComponent<Canvas>();
  auto& rect = *object.GetComponent<RectTransform>();
  rect.SetSizeDelta({1000, 500});
  // The canvas becomes 1 by 0.5 metres around (0, 1.5, 2), so its right edge is at 0.5 and its top
  // at 1.75. The child of 100 by 50 units is 0.1 by 0.05 metres, which puts its lower left corner
  // at (0.4, 1.7).
  menu.SetMetresPerUnit(0.001f);
  object.transform.SetPosition({0, 1.5f, 2});
  auto& child = world.CreateObject("button", &object.transform).AddComponent<RectTransform>();
  child.SetAnchors({1, 1}, {1, 1});  // the top-right corner
  child.SetPivot({1, 1});
  child.SetSizeDelta({100, 50});
  const auto corners = child.GetWorldCorners();
  EXPECT_NEAR(corners[2].x, 0.5f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 1.75f, 1e-5f);
  EXPECT_NEAR(corners[0].x, 0.4f, 1e-5f);
  EXPECT_NEAR(corners[0].y, 1.7f, 1e-5f);
  EXPECT_NEAR(corners[0].z, 2, 1e-5f);
}

TEST_F(UiTest, StretchedRectsFollowTheirParentAndKeepOffsets) {
  auto& parent = Element("parent", {0, 0, 400, 200});
  auto& child = world.CreateObject("child", &parent.transform).AddComponent<RectTransform>();
  child.Stretch();
  child.SetOffsetMin({10, 20});
  // Negative values move the top-right corner inwards. The size is 400 - 10 - 30 = 360 by 200 - 20
  // - 40 = 140, and after the resize 560 by 240.
  child.SetOffsetMax({-30, -40});
  EXPECT_EQ(child.GetRect().Size(), glm::vec2(360, 140));
  EXPECT_EQ(child.GetWorldCorners()[0], glm::vec3(10, 20, 0));
  parent.SetSizeDelta({600, 300});
  EXPECT_EQ(child.GetRect().Size(), glm::vec2(560, 240)) << "the child follows a resize";
  EXPECT_EQ(child.GetWorldCorners()[2], glm::vec3(570, 260, 0));
}

}  // namespace
}  // namespace engine

/*
 * Checks which hits a pointer ray yields and in what order they rank. The first test feeds
 * hand-made hits to the comparison function, so each sort key can be tried alone. The others cast
 * real rays: against two overlapping screen canvases through the event system, and against a
 * canvas standing in the world through its own raycaster.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

/// A raycaster whose priorities a test sets.
class FixedRaycaster : public BaseRaycaster {
 public:
  // Both priorities start at the same lowest value, so two raycasters tie until a test sets one.
  int sortOrder = INT_MIN;
  int renderOrder = INT_MIN;
  // Adds no hits; the test builds its own and uses the raycaster just for its priorities.
  void Raycast(PointerEventData&, std::vector<RaycastResult>&) override {}
  Camera* EventCamera() const override { return nullptr; }
  int SortOrderPriority() const override { return sortOrder; }
  int RenderOrderPriority() const override { return renderOrder; }
};

// The first hit must rank before the second.
struct OrderCase {
  const char* what;
  RaycastResult first;
  RaycastResult second;
};

TEST_F(UiTest, RaycastHitsSortByPriorityThenOrderThenDepthThenDistance) {
  auto& a = world.CreateObject("a").AddComponent<FixedRaycaster>();
  auto& b = world.CreateObject("b").AddComponent<FixedRaycaster>();
  auto& object = world.CreateObject("hit");
  // Arguments in order: raycaster, distance, depth, sorting order, and index, the order in which
  // hits were found.
  auto hit = [&](FixedRaycaster& module, float distance, int depth, int order, float index) {
    RaycastResult r;
    r.gameObject = Ref<GameObject>(object);
    r.module = Ref<BaseRaycaster>(module);
    r.distance = distance;
    r.depth = depth;
    r.sortingOrder = order;
    r.index = index;
    return r;
  };
  a.sortOrder = 5;
  b.sortOrder = 1;
  // In each row but the last, a weaker key favours the loser, so a comparison that looked at the
  // keys in another order would fail. In the third, depth 3 beats 2 although the distances are 5
  // and 1. Rows using one raycaster on both sides tie on its priorities.
  const OrderCase cases[] = {
      {"higher sort-order priority wins over distance", hit(a, 9, 0, 0, 0), hit(b, 1, 0, 0, 0)},
      {"higher sorting order wins over depth", hit(a, 1, 0, 2, 0), hit(a, 1, 9, 1, 0)},
      {"higher depth on one raycaster", hit(a, 5, 3, 0, 0), hit(a, 1, 2, 0, 0)},
      {"nearer first", hit(a, 1, 0, 0, 1), hit(a, 2, 0, 0, 0)},
      {"found first", hit(a, 1, 0, 0, 0), hit(a, 1, 0, 0, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RaycastComesFirst(c.first, c.second)) << c.what;
    // The swapped check shows that the comparison is strict, as sorting requires.
    EXPECT_FALSE(RaycastComesFirst(c.second, c.first)) << c.what;
  }
  // Sort orders now tie at 5, so render order decides: 7 against the lowest value, although b's
  // hit is farther away.
  b.sortOrder = 5;
  b.renderOrder = 7;
  EXPECT_TRUE(RaycastComesFirst(hit(b, 9, 0, 0, 0), hit(a, 1, 0, 0, 0)))
      << "render-order priority breaks a tie of sort order";
}

TEST_F(UiTest, ScreenCanvasesHitTheTopGraphicOfTheTopCanvasFirst) {
  Box("under", {0, 0, 200, 200});
  auto& over = Box("over", {50, 50, 200, 200});
  auto& decoration = Box("decoration", {60, 60, 10, 10});
  // Lies on top at the probed point but must not appear among the hits.
  decoration.raycastTarget = false;
  auto& popupObject = world.CreateObject("Popup");
  auto& popup = popupObject.AddComponent<Canvas>();
  popup.renderMode = RenderMode::ScreenSpaceOverlay;
  popup.sortingOrder = 10;
  popupObject.AddComponent<GraphicRaycaster>();
  auto& dialog = world.CreateObject("dialog", &popupObject.transform).AddComponent<RectTransform>();
  dialog.SetAnchors({0, 0}, {0, 0});
  dialog.SetPivot({0, 0});
  // The size is left at its default; the probe at (320, 320) is 20 pixels in from this corner.
  dialog.SetAnchoredPosition({300, 300});
  dialog.gameObject.AddComponent<Image>();
  Step();

  PointerEventData data(EventSystem::Current());
  std::vector<RaycastResult> results;
  // Inside all three boxes. Of the two that take rays, the later sibling comes first.
  data.position = {65, 65};
  EventSystem::Current().RaycastAll(data, results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].gameObject.Get(), &over.gameObject);
  EXPECT_EQ(results[1].gameObject->name, "under");

  data.position = {320, 320};
  EventSystem::Current().RaycastAll(data, results);
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(results[0].gameObject.Get(), &dialog.gameObject) << "the popup canvas sorts above";
}

TEST_F(UiTest, AWorldCanvasIgnoresReversedGraphicsOnlyWhenAsked) {
  auto& eye = world.CreateObject("eye");
  // No camera is handed to the canvas or its raycaster; the eye is marked by this tag alone.
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  auto& menuObject = world.CreateObject("menu");
  auto& menu = menuObject.AddComponent<Canvas>();
  menuObject.GetComponent<RectTransform>()->SetSizeDelta({1000, 1000});
  // The canvas of 1000 units becomes one metre wide, and the card of 400 units 0.4 metres.
  menu.SetMetresPerUnit(0.001f);
  menuObject.transform.SetPosition({0, 0, 2});
  auto& caster = menuObject.AddComponent<GraphicRaycaster>();
  auto& card = world.CreateObject("card", &menuObject.transform).AddComponent<Image>();
  card.GetRectTransform().SetSizeDelta({400, 400});
  Step();

  PointerEventData data(EventSystem::Current());
  // The middle of the screen looks straight along z at the card, two metres away.
  data.position = Canvas::ScreenSize() * 0.5f;
  std::vector<RaycastResult> results;
  caster.Raycast(data, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NEAR(results[0].distance, 2 - camera.nearClip, 1e-3f) << "from the near plane";
  EXPECT_NEAR(results[0].worldPosition.z, 2, 1e-3f);

  // Half a turn about the vertical axis shows the card's back to the camera.
  card.transform.SetLocalEulerAngles({0, 180, 0});
  results.clear();
  caster.Raycast(data, results);
  EXPECT_TRUE(results.empty()) << "facing away";
  caster.ignoreReversedGraphics = false;
  caster.Raycast(data, results);
  EXPECT_EQ(results.size(), 1u);

  // Stands in for a physics query and reports a solid hit at distance 1, nearer than the menu. The
  // card is still found from behind at this point, so the empty result can come only from the
  // blocking.
  GraphicRaycaster::blocking3D = [](const Ray&, float, std::uint32_t) {
    return std::optional<float>(1.0f);
  };
  caster.blockingObjects = BlockingObjects::ThreeD;
  results.clear();
  caster.Raycast(data, results);
  EXPECT_TRUE(results.empty()) << "a solid thing a metre away stands in front of the menu";
}

}  // namespace
}  // namespace engine

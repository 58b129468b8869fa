/*
 * Covers a list that comes to rest on whole elements, whether it is moved by arrow buttons or by a
 * drag. The pure rules give the rest position of an element, the rest nearest to a content
 * position, and which arrows show at an index. The fixture then builds five elements in a content
 * row and checks the same rules through the component. A step or a released drag only starts an
 * eased move, so the tests let it settle before they read the final position.
 */
#include "ui/menu/scroll_rect_snap.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/world_fixture.h"
#include "ui/menu/global_ui_settings.h"

namespace Zentri {
namespace {

TEST(SnapRules, RestPositionsNearestElementAndArrows) {
  const engine::RectOffset padding{10, 20, 0, 4};
  // Across, 5 + 100 - 400 is -295, and the 10 and 20 of the padding bring it to -265. Upward, only
  // the padding's 0 and 4 contribute, giving 4.
  EXPECT_EQ(SnapRestPosition({5, 0}, {100, 0}, {400, 0}, padding), glm::vec2(-265, 4));

  // Elements every 100 units: rests at 0, -100, -200.
  const std::vector<glm::vec2> rests{{0, 0}, {-100, 0}, {-200, 0}};
  struct Case {
    float content;
    std::optional<int> nearest;
  };
  // -50 lies exactly between the rests at 0 and -100 and goes to index 0, and -150 likewise goes
  // to 1, while -151 is already nearer to 2. Positions beyond either end, such as 10 and -900,
  // take the end element.
  for (const auto& [content, nearest] :
       std::vector<Case>{{10, 0}, {-60, 1}, {-50, 0}, {-150, 1}, {-151, 2}, {-900, 2}}) {
    SCOPED_TRACE(content);
    EXPECT_EQ(NearestSnap(rests, {content, 0}), nearest) << "a tie rests on the lower index";
  }
  // With no rests there is no nearest one, so the result is empty instead of an index that could
  // be used by mistake.
  EXPECT_EQ(NearestSnap({}, {0, 0}), std::nullopt);

  struct Arrows {
    int index;
    bool previous, next;
  };
  // Of five elements, the arrow forward is gone from index 3 on, though 4 is the last.
  for (const auto& [index, previous, next] :
       std::vector<Arrows>{{0, false, true}, {2, true, true}, {3, true, false}, {4, true, false}}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ArrowsAt(index, 5).previous, previous);
    EXPECT_EQ(ArrowsAt(index, 5).next, next);
  }
}

// Five elements 100 units apart in a content row, stepped by two arrow buttons.
class SnapListTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto& root = world.CreateObject("List");
    root.AddComponent<engine::RectTransform>();
    // Inactive while it is put together, so the component does not look for its elements and
    // arrows before they are there.
    root.SetActive(false);
    auto& content = world.CreateObject("Content", &root.transform);
    contentRect = &content.AddComponent<engine::RectTransform>();
    // A start away from zero shows that rests are measured from where the content was laid out:
    // the five come to 30, -70, -170, -270 and -370.
    contentRect->SetAnchoredPosition({30, 0});
    for (int i = 0; i < 5; ++i) {
      auto& element = world.CreateObject("Element", &content.transform);
      element.AddComponent<engine::RectTransform>().SetAnchoredPosition({100.0f * i, 0});
      // Marks the object as an element the list can rest on.
      element.AddComponent<SnapCenter>();
    }
    prev = &MakeArrow("Prev");
    next = &MakeArrow("Next");
    snap = &root.AddComponent<ScrollRectDragSnap>();
    snap->_contentRect = engine::Ref<engine::RectTransform>(*contentRect);
    snap->_scrollArrowPrev = engine::Ref<engine::Button>(*prev);
    snap->_scrollArrowNext = engine::Ref<engine::Button>(*next);
    root.SetActive(true);
    Settle();
  }
  engine::Button& MakeArrow(const char* name) {
    auto& arrow = world.CreateObject(name);
    arrow.AddComponent<engine::RectTransform>();
    arrow.AddComponent<engine::Image>();
    return arrow.AddComponent<engine::Button>();
  }
  // The extra tenth of a second covers the last frame of the ease, so exact comparisons hold
  // afterwards.
  void Settle() { Run(GlobalUISettings::kScrollTime + 0.1); }
  float ContentX() const { return contentRect->AnchoredPosition().x; }

  engine::RectTransform* contentRect = nullptr;
  engine::Button* prev = nullptr;
  engine::Button* next = nullptr;
  ScrollRectDragSnap* snap = nullptr;
};

TEST_F(SnapListTest, ArrowsStepWholeElementsAndHideAtTheEnds) {
  ASSERT_EQ(snap->ElementCount(), 5);
  EXPECT_FLOAT_EQ(ContentX(), 30);
  EXPECT_FALSE(prev->gameObject.ActiveSelf());
  EXPECT_TRUE(next->gameObject.ActiveSelf());

  // Uses the arrow's click event, which tests that the list attached itself to the button; the
  // later steps call NextSnap directly.
  next->onClick.Invoke();
  Step();
  EXPECT_GT(ContentX(), -70) << "eased, not jumped";
  Settle();
  EXPECT_FLOAT_EQ(ContentX(), -70);
  EXPECT_TRUE(prev->gameObject.ActiveSelf());

  // Two steps without a frame between them must add up, from index 1 to 3.
  snap->NextSnap();
  snap->NextSnap();
  Settle();
  EXPECT_EQ(snap->CurrentIndex(), 3);
  EXPECT_FALSE(next->gameObject.ActiveSelf()) << "hidden one element before the last";
  snap->NextSnap();
  // Already at the last element, so this step has to change nothing.
  snap->NextSnap();
  Settle();
  EXPECT_EQ(snap->CurrentIndex(), 4) << "stepping on still reaches the last, and stops there";
  EXPECT_FLOAT_EQ(ContentX(), -370);
  prev->onClick.Invoke();
  Settle();
  EXPECT_EQ(snap->CurrentIndex(), 3);
}

TEST_F(SnapListTest, ALetGoDragRestsOnTheNearestElement) {
  engine::PointerEventData drag(engine::EventSystem::Current());
  // The event is made by hand and passed straight to the handlers in the order of a real drag:
  // begin, move, end.
  drag.pressPosition = {500, 300};
  snap->OnBeginDrag(drag);
  drag.position = {500 - 58, 300};  // 145 units at the drag's scale: past halfway to the second
  snap->OnDrag(drag);
  // The pointer moved 58 to the left, which the list multiplies by 2.5 to get 145, so the content
  // stands at -115. That is 45 from the rest at -70 and 55 from the one at -170, hence index 1
  // after release.
  EXPECT_FLOAT_EQ(ContentX(), 30 - 145);
  snap->OnEndDrag(drag);
  Settle();
  EXPECT_EQ(snap->CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -70);
  EXPECT_EQ(snap->state(), ScrollRectSnap::State::Idle);
}

TEST_F(SnapListTest, AListWithNoActiveElementsLeavesItsArrowsAlone) {
  for (auto* child : contentRect->transform.Children()) child->gameObject.SetActive(false);
  // This arrow was hidden at the first element. Showing it by hand makes it visible if an empty
  // list still touches its arrows.
  prev->gameObject.SetActive(true);
  snap->UpdateLayout();
  Settle();
  EXPECT_EQ(snap->ElementCount(), 0);
  // Stepping an empty list must return without choosing an element.
  snap->NextSnap();
  EXPECT_TRUE(prev->gameObject.ActiveSelf());
  EXPECT_TRUE(next->gameObject.ActiveSelf());
}

}  // namespace
}  // namespace Zentri

/*
 * Presses a pager's arrows and changes its item count, then reads back the label, the rows left
 * active and the first item it reported. The fixture hands the pager three row buttons, so a page
 * holds three items throughout. Expected labels count pages from one, while Page() and the
 * reported item count from zero.
 */
#include "scenes/kit/pager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "support/world_fixture.h"

namespace Kit {
namespace {

class PagerTest : public kordo::testing::WorldTest {
 protected:
  // The listener is added before any item count is set, so firstShown follows the tests' own
  // changes.
  PagerTest() {
    auto list = panel.Column("List");
    for (int i = 0; i < 3; ++i) rows.emplace_back(list.Button("row").gameObject);
    pager = &panel.Pager(rows);
    pager->onPageShown.Add([this](int first) { firstShown = first; });
    Step();
  }
  // Invokes the click directly instead of going through a pointer. A name that matches no button
  // does nothing, so a misspelt one shows up only in the checks that follow.
  void Press(const char* name) {
    for (auto* button : pager->gameObject.GetComponentsInChildren<engine::Button>()) {
      if (button->Name() == name) button->onClick.Invoke();
    }
  }
  int RowsShown() const {
    int shown = 0;
    for (const auto& row : rows) shown += row->ActiveSelf();
    return shown;
  }
  std::string Label() const { return pager->label->GetText(); }

  Panel panel = Panel::Create("Classes", {900, 0}, "CLASSES");
  std::vector<engine::Ref<engine::GameObject>> rows;
  Pager* pager = nullptr;
  // No page starts at -1, so this value means that no page has been reported yet.
  int firstShown = -1;
};

TEST_F(PagerTest, UpAndDownWrapAndTheLastPageShowsOnlyItsItems) {
  // Seven items in three rows make pages starting at items 0, 3 and 6, the last with a single row.
  pager->SetItemCount(7);
  EXPECT_EQ(Label(), "1/3");
  EXPECT_EQ(RowsShown(), 3);
  Press("<");
  EXPECT_EQ(Label(), "3/3") << "Down from the first wraps to the last";
  EXPECT_EQ(firstShown, 6);
  EXPECT_EQ(RowsShown(), 1);
  Press(">");
  EXPECT_EQ(Label(), "1/3") << "Up from the last wraps to the first";
  Press(">");
  EXPECT_EQ(Label(), "2/3");
  EXPECT_EQ(firstShown, 3);

  // The pager stands on its second page here, which two items no longer reach, so it has to return
  // to the first.
  pager->SetItemCount(2);  // a filter change
  EXPECT_EQ(Label(), "1/1");
  EXPECT_EQ(firstShown, 0);
  EXPECT_EQ(RowsShown(), 2);
  pager->SetItemCount(0);
  EXPECT_EQ(Label(), "1/1");
  EXPECT_EQ(RowsShown(), 0);
  Press(">");
  EXPECT_EQ(pager->Page(), 0);
}

TEST_F(PagerTest, AHeadingReadsBeforeThePagesAndAnEmptyListCanTakeThePagerAway) {
  pager->heading = "Short";
  pager->SetItemCount(4);
  EXPECT_EQ(Label(), "Short 1/2");
  EXPECT_TRUE(pager->gameObject.ActiveSelf()) << "a pager stays by default";

  pager->hideWhenEmpty = true;
  // Hiding must not be final: the next count above zero has to bring the same object back.
  pager->SetItemCount(0);
  EXPECT_FALSE(pager->gameObject.ActiveSelf());
  pager->SetItemCount(5);
  EXPECT_TRUE(pager->gameObject.ActiveSelf());
  EXPECT_EQ(Label(), "Short 1/2");
}

TEST_F(PagerTest, WithOnePageTheArrowsAreOffAndThePageNumbersStandLevelWithThem) {
  const auto Interactable = [this](bool wanted) {
    for (auto* arrow : {pager->previous.Get(), pager->next.Get()}) {
      ASSERT_NE(arrow, nullptr);
      EXPECT_EQ(arrow->Interactable(), wanted) << arrow->Name();
    }
  };
  // Three items exactly fill one page; the fourth opens a second and turns the arrows on.
  pager->SetItemCount(3);
  Interactable(false);
  Press(">");
  EXPECT_EQ(firstShown, 0);
  pager->SetItemCount(4);
  Interactable(true);
  pager->SetItemCount(0);
  Interactable(false);

  Step();
  // Averaging opposite corners compares the middles whatever the heights of the two rects.
  const auto Middle = [](const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0].y + corners[2].y) / 2;
  };
  const float arrow = Middle(*pager->next->gameObject.GetComponent<engine::RectTransform>());
  EXPECT_NEAR(Middle(pager->label->GetRectTransform()), arrow, 1e-4f);
}

}  // namespace
}  // namespace Kit

/*
 * Drives the row, column and grid layout groups through real frames and checks where their
 * children end up. The row and column cases come from a table: one parameterised body builds a
 * padded group, gives its children size wishes, runs a frame and compares world corners with the
 * expected start and size. Two further tests combine groups with other parts: a grid whose height
 * is set by a content fitter, and a row whose labels supply their own widths. Groups sit at the
 * canvas origin, so world coordinates can be read as positions inside the group.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

// One row of the table. The three vectors run in parallel, one entry per child: the test loops
// over preferred and uses the same index in flexible and expected, so all must have the same
// length.
struct RowCase {
  const char* what;
  bool vertical;
  bool forceExpand;
  bool control;
  TextAnchor alignment;
  std::vector<float> preferred;  // each child's preferred size along the row
  std::vector<float> flexible;
  // In each pair x is the start and y the size, both along the layout axis, whichever way the
  // group runs. The cross axis is not checked.
  std::vector<glm::vec2> expected;  // each child's start along the row and size
};

class RowLayout : public UiTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, PlacesChildren) {
  const RowCase& c = GetParam();
  auto& group = Element("group", {0, 0, 400, 400});
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (c.vertical) {
    layout = &group.gameObject.AddComponent<VerticalLayoutGroup>();
  } else {
    layout = &group.gameObject.AddComponent<HorizontalLayoutGroup>();
  }
  // The expected numbers show the order to be left, right, top, bottom: a row starts at 10 and has
  // 400 - 10 - 20 = 370 to fill, a column starts at 30 and has 400 - 30 - 40 = 330.
  layout->padding = {10, 20, 30, 40};
  layout->spacing = 5;
  layout->childAlignment = c.alignment;
  layout->childForceExpandWidth = layout->childForceExpandHeight = c.forceExpand;
  layout->childControlWidth = layout->childControlHeight = c.control;
  // Indexes the size vector below: 0 picks the width, 1 the height.
  const int axis = c.vertical ? 1 : 0;
  std::vector<RectTransform*> children;
  for (std::size_t i = 0; i < c.preferred.size(); ++i) {
    // The initial 50 by 50 matters only where the group does not control sizes; there the children
    // stay at 50 and their preferred sizes go unused.
    auto& child = Element("child", {0, 0, 50, 50}, &group.transform);
    auto& element = child.gameObject.AddComponent<LayoutElement>();
    (c.vertical ? element.preferredHeight : element.preferredWidth) = c.preferred[i];
    (c.vertical ? element.flexibleHeight : element.flexibleWidth) = c.flexible[i];
    children.push_back(&child);
  }
  // Positions and sizes are read after this frame, which gives the group its chance to place the
  // children.
  Step();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto corners = children[i]->GetWorldCorners();
    // Along a column, positions run down from the group's top edge.
    const float start = c.vertical ? 400 - corners[1].y : corners[0].x;
    EXPECT_NEAR(start, c.expected[i].x, 0.01f) << c.what << " child " << i;
    EXPECT_NEAR(children[i]->Size()[axis], c.expected[i].y, 0.01f) << c.what << " child " << i;
  }
}

// With preferred sizes 100 and 60 and spacing 5, the content is 165 long, which leaves 370 - 165 =
// 205 free in a row. Centring puts half of that in front: 10 + 102.5 = 112.5. Force-expanding
// gives each child 102.5 more, so 202.5 and 162.5. A single flexible child takes it all: 60 + 205
// = 265. Uncontrolled children make 50 + 5 + 50 = 105, so right alignment starts at 10 + 265 =
// 275. The bottom-aligned column has 330 - 165 = 165 free and starts at 30 + 165 = 195.
INSTANTIATE_TEST_SUITE_P(Table, RowLayout,
                         ::testing::Values(RowCase{"row of preferred sizes",
                                                   false,
                                                   false,
                                                   true,
                                                   TextAnchor::UpperLeft,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{10, 100}, {115, 60}}},
                                           RowCase{"row centred",
                                                   false,
                                                   false,
                                                   true,
                                                   TextAnchor::MiddleCenter,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{112.5f, 100}, {217.5f, 60}}},
                                           RowCase{"row force-expanded shares the surplus",
                                                   false,
                                                   true,
                                                   true,
                                                   TextAnchor::UpperLeft,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{10, 202.5f}, {217.5f, 162.5f}}},
                                           RowCase{"flexible child takes the rest",
                                                   false,
                                                   false,
                                                   true,
                                                   TextAnchor::UpperLeft,
                                                   {100, 60},
                                                   {0, 1},
                                                   {{10, 100}, {115, 265}}},
                                           RowCase{"uncontrolled children keep their size",
                                                   false,
                                                   false,
                                                   false,
                                                   TextAnchor::UpperRight,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{275, 50}, {330, 50}}},
                                           RowCase{"column from the top",
                                                   true,
                                                   false,
                                                   true,
                                                   TextAnchor::UpperLeft,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{30, 100}, {135, 60}}},
                                           RowCase{"column aligned to the bottom",
                                                   true,
                                                   false,
                                                   true,
                                                   TextAnchor::LowerLeft,
                                                   {100, 60},
                                                   {0, 0},
                                                   {{195, 100}, {300, 60}}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(UiTest, AGridFillsRowsAndAFitterSizesItsContent) {
  // Three cells of 100 with two gaps of 10 need 320 of the 330 wide; a fourth would need 430. The
  // height of 10 is a placeholder that the fitter replaces.
  auto& list = Element("list", {0, 0, 330, 10});
  auto& grid = list.gameObject.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 40};
  grid.spacing = {10, 5};
  auto& fitter = list.gameObject.AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Element("cell", {0, 0, 1, 1}, &list.transform));
  Step();
  // Seven cells in three columns need three rows, the last holding one cell.
  EXPECT_EQ(grid.CellCount(), glm::ivec2(3, 3));
  EXPECT_NEAR(list.Size().y, 3 * 40 + 2 * 5, 0.01f);
  // The list has its pivot at the bottom-left corner, so its lower edge stays at 0 when the fitter
  // changes the height, and its top is at Size().y. The fifth cell lies one column in, 100 + 10 =
  // 110, and one row down, 40 + 5 = 45.
  const auto fifth = cells[4]->GetWorldCorners();  // second row, second column
  EXPECT_NEAR(fifth[0].x, 110, 0.01f);
  EXPECT_NEAR(list.Size().y - fifth[1].y, 45, 0.01f);

  // Five cells remain in the layout, which need two rows: 2 * 40 + 5 = 85. The canvas is marked
  // dirty before the step to ask for a new layout of the changed cells.
  cells[6]->gameObject.SetActive(false);
  cells[5]->gameObject.AddComponent<LayoutElement>().ignoreLayout = true;
  canvas->SetDirty();
  Step();
  EXPECT_EQ(grid.CellCount(), glm::ivec2(3, 2)) << "inactive and ignored cells take no place";
  EXPECT_NEAR(list.Size().y, 85, 0.01f);
}

TEST_F(UiTest, ALabelSizedToItsTextIsNeverCut) {
  auto& row = Element("row", {0, 0, 800, 60});
  auto& layout = row.gameObject.AddComponent<HorizontalLayoutGroup>();
  // If the surplus width were shared out, labels would be wider than their text and the fit check
  // below would say little about the measured width.
  layout.childForceExpandWidth = false;
  layout.spacing = 10;
  std::vector<Text*> labels;
  for (const char* text : {"OK", "Trainingseinheit beenden", "終了する"}) {
    auto& label = world.CreateObject("label", &row.transform).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(24);
    // Lines beyond the box are kept, so a label that wrapped would show up as more than one line.
    label.EditSettings().verticalOverflow = VerticalWrapMode::Overflow;
    labels.push_back(&label);
  }
  Step();
  // Tracks where the next label should start: the widths so far plus a gap of 10 after each. A
  // wrong width or gap in one label therefore shows at the next.
  float x = 0;
  for (Text* label : labels) {
    EXPECT_TRUE(label->Layout().fits) << label->GetText();
    EXPECT_EQ(label->Layout().lines.size(), 1u) << label->GetText() << " is not wrapped";
    EXPECT_NEAR(label->GetRectTransform().GetWorldCorners()[0].x, x, 0.01f);
    x += label->GetRectTransform().Size().x + 10;
  }
  // Guards against all labels getting the same width whatever their text.
  EXPECT_LT(labels[0]->GetRectTransform().Size().x, labels[1]->GetRectTransform().Size().x);
}

}  // namespace
}  // namespace engine

/*
 * Builds small trees of UI objects, steps the world and then reads what the canvas made of them:
 * its batches, draw count, rebuild count and the depth of its graphics. The results are only
 * brought up to date by a step, so each test changes something, steps and then looks. The batching
 * tests rest on overlap: graphics that share a material may be drawn together only if nothing
 * between them in draw order would end up on the wrong side. Further tests cover when a rebuild is
 * due, clipping by a mask and a graphic destroyed after its frame was drawn.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

class CanvasTest : public UiTest {
 protected:
  /// A panel of `count` buttons in a column: each a rounded background and a label.
  std::vector<Button*> Panel(int count) {
    // The panel itself has no graphic, so it adds nothing to the draw count.
    auto& panel = Element("panel", {0, 0, 300, 600});
    auto& column = panel.gameObject.AddComponent<VerticalLayoutGroup>();
    column.spacing = 4;
    column.childForceExpandHeight = false;
    std::vector<Button*> buttons;
    for (int i = 0; i < count; ++i) {
      auto& background = Box("button", {0, 0, 300, 26}, &panel.transform);
      background.SetCornerRadius(6);
      // With forced expansion off, each row keeps this height. Twenty rows need 20 * 26 + 19 * 4 =
      // 596, which just fits the 600 of the panel, so no button overlaps the next.
      background.gameObject.AddComponent<LayoutElement>().preferredHeight = 26;
      auto& label = world.CreateObject("label", &background.transform).AddComponent<Text>();
      label.GetRectTransform().Stretch();
      label.SetText(fmt::format("Option {}", i + 1));
      label.SetFontSize(18);
      buttons.push_back(&background.gameObject.AddComponent<Button>());
    }
    return buttons;
  }
};

// In the tree backgrounds and labels alternate, yet each label overlaps only its own background.
// All backgrounds can therefore move ahead of all labels, which makes two batches out of forty
// graphics.
TEST_F(CanvasTest, APanelOfTwentyButtonsDrawsInTwoCalls) {
  Panel(20);
  Step();
  EXPECT_EQ(canvas->DrawCount(), 2) << "backgrounds in one run, labels in the other";
  const auto& renderers = canvas->BatchRenderers();
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->material->shader, Shader::UI);
  EXPECT_EQ(renderers[1]->material->shader, Shader::Text);
  EXPECT_LT(renderers[0]->sortingOrder, renderers[1]->sortingOrder);
  EXPECT_EQ(renderers[0]->gameObject.layer, Canvas::kScreenLayer);
  // Text (8 characters) is four vertices a glyph; a rounded rect is one outline fan.
  EXPECT_GT(renderers[1]->mesh->positions.size(), 20u * 4 * 7);
  // Each of the four corners has 9 points, so the outline has 36, and a fan over 36 points has 34
  // triangles. Twenty buttons make 680.
  EXPECT_EQ(renderers[0]->mesh->TriangleCount(), 20u * (4 * 9 - 2));
}

TEST_F(CanvasTest, ACanvasOfAHigherSortingOrderDrawsOverEveryBatchOfALowerOne) {
  Panel(3);
  auto& popup = world.CreateObject("popup");
  auto& over = popup.AddComponent<Canvas>();
  over.renderMode = RenderMode::ScreenSpaceOverlay;
  over.sortingOrder = 1;
  Box("face", {0, 0, 200, 100}, &popup.transform);
  Step();
  // The highest queue of the lower canvas is the one that counts. Its labels come after its
  // backgrounds, and the popup has to come after both.
  int below = 0;
  for (const auto& renderer : canvas->BatchRenderers()) {
    below = std::max(below, renderer->material->renderQueue);
  }
  ASSERT_FALSE(over.BatchRenderers().empty());
  EXPECT_GT(over.BatchRenderers()[0]->material->renderQueue, below)
      << "the popup's face is not drawn under the labels of the panel beneath it";
}

// Rebuilds are counted against a baseline taken after the first step, so the cost of the first
// build does not matter. Each change is followed by one step and may add at most one rebuild.
TEST_F(CanvasTest, RebuildsOnlyWhenSomethingOnItChanges) {
  auto buttons = Panel(3);
  Step();
  const int built = canvas->RebuildCount();
  Step(5);
  EXPECT_EQ(canvas->RebuildCount(), built) << "nothing changed";

  canvas->transform.SetPosition({5, 5, 0});
  Step();
  EXPECT_EQ(canvas->RebuildCount(), built) << "moving the whole canvas changes nothing on it";

  buttons[1]->gameObject.GetComponentInChildren<Text>()->SetText("Changed");
  Step();
  EXPECT_EQ(canvas->RebuildCount(), built + 1);

  buttons[2]->transform.SetLocalPosition({40, 0, 0});
  Step();
  EXPECT_EQ(canvas->RebuildCount(), built + 2) << "a graphic moved within the canvas";
}

// Depth counts the drawn graphics in tree order, parents before children, and -1 marks one that is
// not drawn. Back and front share a material, but the label lies between them and overlaps both.
// Merging the boxes would put the front one under the label, so three draws are needed.
TEST_F(CanvasTest, DepthFollowsDrawOrderAndOverlapsKeepTheirOrder) {
  auto& back = Box("back", {0, 0, 100, 100});
  auto& label = world.CreateObject("label", &back.transform).AddComponent<Text>();
  label.GetRectTransform().Stretch();
  label.SetText("A");
  label.SetFontSize(60);
  label.SetAlignment(TextAnchor::MiddleCenter);    // its glyph reaches under the front box
  auto& front = Box("front", {50, 50, 100, 100});  // covers the label
  auto& hidden = Box("hidden", {0, 0, 10, 10});
  hidden.gameObject.SetActive(false);
  Step();
  EXPECT_EQ(back.Depth(), 0);
  EXPECT_EQ(label.Depth(), 1);
  EXPECT_EQ(front.Depth(), 2);
  EXPECT_EQ(hidden.Depth(), -1);
  EXPECT_EQ(canvas->DrawCount(), 3) << "the front box may not join the back box's run";
}

// The mask spans 0 to 100. `across` runs from 90 to 130, so it is drawn but cut, and a hit at x =
// 120 is refused although it lies within the rect. `outside` starts at 200 and is dropped
// altogether.
TEST_F(CanvasTest, AMaskClipsAndCullsItsChildren) {
  auto& view = Element("view", {0, 0, 100, 100});
  view.gameObject.AddComponent<RectMask>();
  auto& inside = Box("inside", {10, 10, 20, 20}, &view.transform);
  auto& across = Box("across", {90, 10, 40, 20}, &view.transform);
  auto& outside = Box("outside", {200, 10, 20, 20}, &view.transform);
  Step();
  EXPECT_GE(inside.Depth(), 0);
  EXPECT_GE(across.Depth(), 0);
  EXPECT_EQ(outside.Depth(), -1) << "wholly outside its mask, it is not drawn";
  const glm::vec4 clip = canvas->BatchRenderers()[0]->material->GetVector("_ClipRect");
  EXPECT_EQ(clip, glm::vec4(0, 0, 100, 100));
  EXPECT_FALSE(across.Raycast({120, 20}, nullptr)) << "the part beyond the mask is not hit";
  EXPECT_TRUE(across.Raycast({95, 20}, nullptr));
}

TEST_F(CanvasTest, AGraphicDestroyedAfterDrawingIsForgottenSafely) {
  auto& doomed = Box("doomed", {0, 0, 50, 50});
  Box("kept", {100, 0, 50, 50});
  Step();
  // Destroys its target at the end of a frame, when the canvas has already drawn with it. The
  // reference is tested first, as the target may be gone by then.
  struct LateDestroyer : Component {
    Ref<GameObject> target;
    Routine Run() {
      co_await EndOfFrame();  // after the canvases drew this frame
      if (target) Destroy(*target);
    }
  };
  auto& destroyer = world.CreateObject("destroyer").AddComponent<LateDestroyer>();
  destroyer.target = Ref<GameObject>(doomed.gameObject);
  destroyer.StartRoutine(destroyer.Run());
  Step();
  // Switching the canvas off and on and stepping once more makes it work with its graphics again
  // after the destruction. One that was still held would show in the count below.
  canvas->SetEnabled(false);
  canvas->SetEnabled(true);
  Step();
  // Fatal, since the next line reads the first element.
  ASSERT_EQ(canvas->Graphics().size(), 1u);
  EXPECT_EQ(canvas->Graphics()[0]->Name(), "kept");
}

}  // namespace
}  // namespace engine

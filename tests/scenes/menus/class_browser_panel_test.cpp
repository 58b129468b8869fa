// The class browser panel as the main menu builds it, over a catalogue made by hand: its pages
// turn with wrapping, its tabs narrow the list, no text is clipped, and a picture of it is saved
// for a person to look at.
#include "scenes/menus/class_browser_panel.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/theme.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_category_details_view.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

using Zentri::Kordo::UI::CategoryName;
using Zentri::Kordo::UI::WorkoutCategories;

// Builds the browser over 17 classes with known names, lengths and trainers, so that page counts
// and tab contents can be worked out by hand. The view and pager stay null when the render test is
// skipped, because SetUp returns before building them.
class ClassBrowserPanel : public kordo::testing::MenuWorldOf<kordo::testing::RenderTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    // A skip in the base SetUp does not end this one, so it has to return by itself.
    if (IsSkipped()) return;
    const char* trainers[] = {"Mara Quint", "Dario Vance", "Ewan Calder", "Priya Solano"};
    const char* names[] = {"First Steps",  "Quick Start",   "Morning Jabs", "Guard Up",
                           "Double Time",  "Bob and Weave", "City Lights",  "Southpaw Swap",
                           "Heavy Hands",  "Anvil",         "Forge",        "Steel Core",
                           "Full Round",   "Main Event",    "Undercard",    "Twelve Rounds",
                           "The Long Haul"};
    for (int i = 0; i < 17; ++i) {
      // Lengths run from 150 s in steps of 190 s: 150, 340, 530 and so on up to 3190. Only the
      // first is within the 180 s of the Beginner tab, which the tab test relies on.
      auto& workout = AddClass(names[i], 150.0f + i * 190.0f, i % 3 == 0);
      workout.definition->authorName = trainers[i % 4];
    }
    OpenAccount();  // the tiles wait for the string table
    view = &BuildClassBrowser(nullptr);
    view->transform.SetPosition({0, 0, kMenuDistance});
    Step(4);
    pager = view->gameObject.GetComponentInChildren<Pager>();
  }

  /// Presses the button of a category.
  void Press(WorkoutCategories category) {
    // Buttons are found by object name, so this prefix must match the one the panel gives its
    // category buttons.
    const std::string name = "Category " + std::string(CategoryName(category));
    for (auto* button : view->gameObject.GetComponentsInChildren<engine::Button>()) {
      if (button->gameObject.name == name) {
        // Invokes the handler directly. No pointer or raycast takes part, so this does not show
        // that the button can be hit.
        button->onClick.Invoke();
        return;
      }
    }
    // Records a failure but does not stop the test, so the expectations after it still run.
    ADD_FAILURE() << "no button " << name;
  }

  // Counts the tiles switched on by their own flag. The tiles are reused from page to page, so the
  // size of pageButtons says nothing about how many classes are shown.
  int ShownTiles() const {
    int shown = 0;
    for (const auto& tile : view->pageButtons) shown += tile->gameObject.ActiveSelf() ? 1 : 0;
    return shown;
  }

  Zentri::Kordo::UI::WorkoutCategoryDetailsView* view = nullptr;
  Pager* pager = nullptr;
};

// 17 classes at 8 a page give 8, 8 and 1. Two steps up from page 1 reach page 3 with its single
// tile, a third wraps to page 1, and one step down from there wraps back to page 3.
TEST_F(ClassBrowserPanel, SeventeenClassesMakeThreePagesThatWrap) {
  ASSERT_TRUE(pager);
  EXPECT_EQ(view->itemsPerPage, 8) << "the rows of the scene decide the page size";
  const auto all = view->GetCatagoryLocalisedString(WorkoutCategories::ALL);
  EXPECT_EQ(pager->label->GetText(), all + " 1/3") << "the label names the category, then the page";
  EXPECT_EQ(ShownTiles(), 8);
  pager->Up();
  pager->Up();
  EXPECT_EQ(pager->label->GetText(), all + " 3/3");
  EXPECT_EQ(ShownTiles(), 1);
  // The first tile now carries the class at index 16, the last one added.
  EXPECT_EQ(view->pageButtons[0]->_workoutNameLabel->GetText(), "The Long Haul");
  pager->Up();
  EXPECT_EQ(pager->label->GetText(), all + " 1/3");
  pager->Down();
  EXPECT_EQ(pager->label->GetText(), all + " 3/3");
}

TEST_F(ClassBrowserPanel, ATabShowsItsCategoryFromTheFirstPage) {
  ASSERT_TRUE(pager);
  // Leaves the first page before the tab is pressed, so that "1/1" below shows the page was reset.
  pager->Up();
  Press(WorkoutCategories::Beginner);  // up to 180 s
  EXPECT_EQ(view->currentCatagory, WorkoutCategories::Beginner);
  EXPECT_EQ(pager->label->GetText(),
            view->GetCatagoryLocalisedString(WorkoutCategories::Beginner) + " 1/1");
  EXPECT_EQ(ShownTiles(), 1);
  EXPECT_EQ(view->pageButtons[0]->_workoutNameLabel->GetText(), "First Steps");
  Press(WorkoutCategories::Survival);  // asks, and leaves the list as it was
  EXPECT_EQ(view->currentCatagory, WorkoutCategories::Beginner);
  EXPECT_EQ(ShownTiles(), 1);
}

TEST_F(ClassBrowserPanel, NoTextIsClippedAndAPictureIsSaved) {
  ASSERT_TRUE(pager);
  auto& eye = world.CreateObject("Eye");
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Theme::Current().palette.backdrop;
  const int width = 1600, height = 1000;
  // The world owns the texture, and the reference kept here is read after the frames have been
  // drawn.
  auto target = world.Own(std::make_unique<engine::Texture>(width, height));
  camera.targetTexture = target;
  Run(1.5);  // the tiles' figures have counted up
  for (auto* text : view->gameObject.GetComponentsInChildren<engine::Text>()) {
    if (!text->IsEnabled()) continue;  // a hidden mark shows nothing to clip
    SCOPED_TRACE(text->GetText());
    EXPECT_TRUE(text->Layout().fits);
    // The font size actually used is judged as an angle at the menu's distance: a text must span
    // more than one degree.
    EXPECT_GT(DegreesForUnits(text->FontSizeUsed()), 1.0f);
  }
  // Width and height must be those of the texture, since the pixels come back as one flat buffer.
  platform::Image picture{width, height, renderer->ReadTexture(*target)};
  kordo::testing::Image shot{{width, height}, picture.rgba};
  EXPECT_FALSE(shot.Save("class_browser").empty());
}

}  // namespace
}  // namespace Kit

/*
 * Drives the menu's list and button-bar widgets through their public fields and calls, on small
 * object trees built by hand. PanelStepper and ScrollRectSingle are stepped past both ends while
 * the content's anchored position is watched as it moves to its rest. MenuScrollContainer is
 * checked for where it places its rows, and MainButtonController for following the selector of the
 * panel that is showing. The pure functions StepperRestX and StepperGlide are checked by numbers
 * alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/panels/game_object_prototype.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/world_fixture.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/menu/main_button_controller.h"
#include "ui/menu/menu_scroll_container.h"
#include "ui/menu/panel_stepper.h"
#include "ui/menu/scroll_rect_single.h"

namespace Zentri {
namespace {

using kordo::testing::WorldTest;

// A null parent puts the object at the top of the world. The reference stays owned by the world.
engine::GameObject& Rect(engine::World& world, const char* name, engine::GameObject* parent) {
  auto& object = world.CreateObject(name, parent ? &parent->transform : nullptr);
  object.AddComponent<engine::RectTransform>();
  return object;
}

// The image is added before the button, and the button stands outside any list, to be wired up by
// the test.
engine::Button& MakeButton(engine::World& world, const char* name) {
  auto& object = Rect(world, name, nullptr);
  object.AddComponent<engine::Image>();
  return object.AddComponent<engine::Button>();
}

class MenuWidgetsTest : public WorldTest {};

TEST(StepperRules, RestsAtWholeElementsAndGlidesUntilWithinTwoUnits) {
  EXPECT_FLOAT_EQ(StepperRestX(0, 480), 0);
  // An offset moves the content left by whole widths: 2 * 480 = 960, hence -960.
  EXPECT_FLOAT_EQ(StepperRestX(2, 480), -960);
  struct Case {
    float x, rest, deltaTime, after;
  };
  // Each call covers a share of ten times the frame time. At 0.05 seconds that is half the way: 0
  // goes to -240, and -477, three units off, goes to -478.5. At -479 only one unit is left, within
  // the two, so it stays. At 0.5 seconds the share would be 5 and is held to 1, so a long frame
  // lands on -480 and does not overshoot.
  for (const auto& [x, rest, deltaTime, after] : std::vector<Case>{{0, -480, 0.05f, -240},
                                                                   {-479, -480, 0.05f, -479},
                                                                   {-477, -480, 0.05f, -478.5f},
                                                                   {0, -480, 0.5f, -480}}) {
    SCOPED_TRACE(x);
    EXPECT_FLOAT_EQ(StepperGlide(x, rest, deltaTime), after);
  }
}

// A strip of six cards behind a template card, as the trainers' strip is built.
class StepperTest : public WorldTest {
 protected:
  void SetUp() override {
    auto& root = Rect(world, "Strip", nullptr);
    // Kept inactive until the references below are set, so the stepper first wakes up with its
    // content and arrows in place.
    root.SetActive(false);
    content = &Rect(world, "Content", &root);
    // Seven children for six elements: one is the template, which elementCount leaves out.
    for (int i = 0; i < 7; ++i) Rect(world, "Card", content);
    prev = &MakeButton(world, "Prev");
    next = &MakeButton(world, "Next");
    stepper = &root.AddComponent<PanelStepper>();
    stepper->_contentRect = content->transform;
    stepper->_scrollArrowPrev = *prev;
    stepper->_scrollArrowNext = *next;
    root.SetActive(true);
    // Frames for the stepper to start and set its arrows before a test looks at them.
    Step(2);
  }
  float ContentX() const {
    return content->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
  }

  engine::GameObject* content = nullptr;
  engine::Button* prev = nullptr;
  engine::Button* next = nullptr;
  PanelStepper* stepper = nullptr;
};

TEST_F(StepperTest, SixElementsStepThroughOffsetsZeroToTwoOnly) {
  EXPECT_EQ(stepper->elementCount, 6);
  EXPECT_FALSE(prev->gameObject.ActiveSelf());
  EXPECT_TRUE(next->gameObject.ActiveSelf());
  // Four presses where two suffice: six elements with four in view leave 6 - 4 = 2 as the last
  // offset, and the surplus presses must not go beyond it.
  for (int press = 0; press < 4; ++press) next->onClick.Invoke();
  EXPECT_EQ(stepper->offsetX, 2) << "four shown: the last offset shows the last four";
  Run(1);
  // Offset 2 rests at -960. The tolerance equals the distance at which the glide stops, so the
  // content need not arrive exactly.
  EXPECT_NEAR(ContentX(), -960, 2) << "the content glides to the offset";
  EXPECT_FALSE(next->gameObject.ActiveSelf());
  EXPECT_TRUE(prev->gameObject.ActiveSelf());
  // Again more presses than steps, to show that the offset stops at 0.
  for (int press = 0; press < 4; ++press) prev->onClick.Invoke();
  EXPECT_EQ(stepper->offsetX, 0);
}

class StepListTest : public WorldTest {
 protected:
  void SetUp() override {
    auto& root = Rect(world, "List", nullptr);
    content = &Rect(world, "Content", &root);
    list = &root.AddComponent<ScrollRectSingle>();
    list->contentRect = content->transform;
    // Two here allows positions 0, 1 and 2, so the last one is at index 2 and not 1.
    list->numElements = 2;
    Step();
  }
  float ContentY() const {
    return content->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  }
  // Runs a little longer than the scroll takes, so a move begun just before has ended when the
  // position is read.
  void Settle() { Run(GlobalUISettings::kScrollTime + 0.1); }

  engine::GameObject* content = nullptr;
  ScrollRectSingle* list = nullptr;
};

TEST_F(StepListTest, StepsAWholeOffsetBetweenTheFirstAndTheLastPosition) {
  list->Next();
  Step();
  EXPECT_GT(ContentY(), 0);
  EXPECT_LT(ContentY(), 200) << "eased, not jumped";
  // The second step must aim from where the first one will end, not from where the content is at
  // the moment; otherwise the sum would fall short of 400.
  list->Next();  // while the first step still moves
  list->Next();  // past the last position: nothing
  Settle();
  EXPECT_EQ(list->curIndex, 2);
  EXPECT_FLOAT_EQ(ContentY(), 400) << "quick steps add up to whole steps";
  list->Prev();
  list->Prev();
  // Three steps back from index 2, the third of which has nowhere to go.
  list->Prev();
  Settle();
  EXPECT_EQ(list->curIndex, 0);
  EXPECT_FLOAT_EQ(ContentY(), 0);

  list->NEXT = true;  // the scene's switch steps once a frame while it is set
  Step();
  // Cleared after a single frame. Left set, it would step again in the frames that Settle runs and
  // the index would pass 1.
  list->NEXT = false;
  Settle();
  EXPECT_EQ(list->curIndex, 1);
  EXPECT_FLOAT_EQ(ContentY(), 200);
}

TEST_F(MenuWidgetsTest, MenuScrollContainerPlacesEachRowOneSpacingOn) {
  auto& content = Rect(world, "Content", nullptr);
  auto& row = Rect(world, "Row", nullptr);
  auto& prototype = row.AddComponent<GameObjectPrototype>();
  auto& list = content.AddComponent<MenuScrollContainer>();
  list.contentRect = content.transform;
  // The spacing is the whole distance from one row to the next, downward here: the rows land at 0,
  // -60 and -120.
  list.spacing = {0, -60, 0};
  Step();
  for (int i = 0; i < 3; ++i) ASSERT_NE(list.Add(prototype), nullptr);
  // Laid out again, as a layout pass does: a row keeps its place.
  content.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
  ASSERT_EQ(list.children.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* rect = list.children[i]->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -60.0f * i);
    EXPECT_TRUE(list.children[i]->ActiveSelf());
  }
  // Without a content rect there is nowhere to put a row, so Add returns null.
  list.contentRect = {};
  EXPECT_EQ(list.Add(prototype), nullptr);
}

TEST_F(MenuWidgetsTest, TheMainButtonsAreThoseThePanelOnShowAsksFor) {
  auto& menu = world.CreateObject("Menu");
  // The first panel shows before the bar is built, as the home panel does.
  auto& home = world.CreateObject("Home", &menu.transform);
  auto& homeWants = home.AddComponent<MainButtonSelector>();
  homeWants.showExit = true;
  auto& classes = world.CreateObject("Classes", &menu.transform);
  // Inactive before its selector is added, so this panel's wishes do not count until it is shown.
  classes.SetActive(false);
  auto& classesWants = classes.AddComponent<MainButtonSelector>();
  classesWants.showBack = classesWants.showSettings = true;
  auto& rail = world.CreateObject("Rail", &menu.transform);
  auto& bar = rail.AddComponent<MainButtonController>();
  std::vector<engine::GameObject*> buttons;
  // The order of the fields here fixes the order of the flags expected below: back, exit,
  // settings, credits, news, profile.
  for (auto* field : {&bar.backbutton, &bar.exitButton, &bar.settingsButton, &bar.creditsButton,
                      &bar.newsButton, &bar.profileContainer}) {
    auto& button = world.CreateObject("Button", &rail.transform);
    *field = button;
    buttons.push_back(&button);
  }
  // Reads the buttons' own active flags at the moment of the call, so one lambda serves before and
  // after the panel change.
  const auto shown = [&] {
    std::vector<bool> active;
    for (auto* button : buttons) active.push_back(button->ActiveSelf());
    return active;
  };
  Step();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, false, false}));
  // The old panel goes before the new one comes, and no frame is run before the next check, so the
  // bar has to follow the switch at once.
  home.SetActive(false);
  classes.SetActive(true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, false, false}));
}

}  // namespace
}  // namespace Zentri

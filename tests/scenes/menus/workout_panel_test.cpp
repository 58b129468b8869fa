// The list of every class over a catalogue made by hand: a tile for each listed class, switches
// that hide and show, and a scrollbar whose end brings the last row into the window.
#include "scenes/menus/workout_panel.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_view.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

using Zentri::WorkoutDefinition::WorkoutStyle;

// Builds the list over 22 classes whose squats and styles are chosen by index, so the tests can
// tell beforehand how many tiles each switch leaves.
class WorkoutList : public kordo::testing::MenuWorldOf<kordo::testing::RenderTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    if (IsSkipped()) return;
    // 22 classes: every third with squats, two of endurance (one of them with squats).
    for (int i = 0; i < 22; ++i) {
      // Index 9 is divisible by 3 and so has squats as well, while index 5 has none. Squats fall
      // on 0, 3, 6 and so on to 21, which is 8 classes.
      const auto style = i == 5 || i == 9 ? WorkoutStyle::Endurance : WorkoutStyle::Power;
      AddClass("Class " + std::to_string(i + 1), 300.0f + i * 60, i % 3 == 0, style);
    }
    OpenAccount();
    menu = &world.CreateObject("Menu");
    // The list is built and placed under an inactive menu and then switched on, and the steps
    // after that let the tiles be made.
    menu->SetActive(false);
    view = &BuildWorkoutList(&menu->transform);
    menu->transform.SetPosition({0, 0, kMenuDistance});
    menu->SetActive(true);
    Step(4);
  }

  engine::GameObject* menu = nullptr;
  Zentri::Kordo::UI::WorkoutView* view = nullptr;
};

TEST_F(WorkoutList, SwitchesNarrowTheListAndTheScrollbarReachesTheLastRow) {
  ASSERT_TRUE(view->TilesBuilt());
  EXPECT_EQ(view->buttons.size(), 22u);
  EXPECT_EQ(view->ShownCount(), 22);
  auto* bar = view->workoutScrollbar.Get();
  ASSERT_TRUE(bar->gameObject.ActiveSelf()) << "6 rows do not fit a window of 2";

  // 1 is the far end of the bar. The content then moves up by the rows that do not fit, 6 - 2 = 4
  // row pitches.
  bar->SetNormalizedValue(1);
  Step();
  // 22 tiles make 6 rows; the window of 2 stands on rows 5 and 6.
  EXPECT_FLOAT_EQ(view->contentGrid->AnchoredPosition().y, 4 * view->rowPitch);

  // The two switches work in opposite senses: squats on hides the classes with squats, endurance
  // off hides those of endurance.
  view->toggleSquats->SetIsOn(true);
  view->toggleEndurance->SetIsOn(false);
  Step();
  // The endurance class at index 9 is already among the 8 with squats, so only index 5 is taken
  // off besides: 13 remain.
  EXPECT_EQ(view->ShownCount(), 22 - 8 - 1) << "8 with squats, and the endurance class without";
  EXPECT_FLOAT_EQ(view->contentGrid->AnchoredPosition().y, 0) << "a new list starts at the top";
  for (const auto& tile : view->buttons) {
    // Hidden tiles stay in the list and keep their class, so only the shown ones are checked.
    if (!tile->gameObject.ActiveSelf()) continue;
    EXPECT_FALSE(tile->workout()->definition->hasSquats);
  }
}

TEST_F(WorkoutList, AListThatFitsHasNoScrollbarAndAnEmptyOneSaysWhy) {
  // Rewrites the definitions behind the tiles: the first six are without squats, the other 16 with
  // them. At four tiles a row, six make 2 rows, which just fill the window.
  for (int i = 0; i < 22; ++i) {
    auto& info = *view->buttons[i]->workout()->definition;
    info.hasSquats = i >= 6;
  }
  view->toggleSquats->SetIsOn(true);
  Step();
  EXPECT_EQ(view->ShownCount(), 6);
  EXPECT_FALSE(view->workoutScrollbar->gameObject.ActiveSelf());
  EXPECT_FALSE(view->emptyText->gameObject.ActiveSelf());

  for (auto& tile : view->buttons) tile->workout()->definition->hasSquats = true;
  // The switch is already on and does not change here, so the filter has to be run by hand to see
  // the new definitions.
  view->UpdateFilters();
  EXPECT_EQ(view->ShownCount(), 0);
  EXPECT_TRUE(view->emptyText->gameObject.ActiveSelf());
}

TEST_F(WorkoutList, NoTextIsClippedAndAPictureIsSaved) {
  auto& eye = world.CreateObject("Eye");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Theme::Current().palette.backdrop;
  const int width = 1600, height = 1000;
  auto target = world.Own(std::make_unique<engine::Texture>(width, height));
  camera.targetTexture = target;
  // Lets the panel run for a while before its texts are measured and the picture is read.
  Run(1.5);
  for (auto* text : view->gameObject.GetComponentsInChildren<engine::Text>()) {
    SCOPED_TRACE(text->GetText());
    EXPECT_TRUE(text->Layout().fits);
  }
  platform::Image picture{width, height, renderer->ReadTexture(*target)};
  kordo::testing::Image shot{{width, height}, picture.rgba};
  EXPECT_FALSE(shot.Save("workout_list").empty());
}

}  // namespace
}  // namespace Kit

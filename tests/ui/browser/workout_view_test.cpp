// The class lists wait for the catalogue, also when their panel was hidden before it came.
#include "ui/browser/workout_view.h"

#include <gtest/gtest.h>

#include "core/panels/game_object_prototype.h"
#include "ui/browser/workout_button.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

class WorkoutListTest : public kordo::testing::MenuWorld {};

TEST_F(WorkoutListTest, AListHiddenBeforeTheCatalogueCameBuildsItsTilesWhenShown) {
  AddClass("Quick Start", 120);
  AddClass("Guard Up", 130);
  catalogue->workoutsLoaded = false;  // still loading
  auto& panel = world.CreateObject("Every class");
  panel.SetActive(false);
  auto& tile = world.CreateObject("Tile", &panel.transform);
  tile.AddComponent<WorkoutButton>();
  auto& view = panel.AddComponent<WorkoutView>();
  view.workoutPrototype = tile.AddComponent<GameObjectPrototype>();
  panel.SetActive(true);
  Step(2);
  panel.SetActive(false);  // left before the catalogue came
  catalogue->workoutsLoaded = true;
  Step(2);
  EXPECT_FALSE(view.TilesBuilt());
  panel.SetActive(true);
  Step(2);
  EXPECT_TRUE(view.TilesBuilt());
  EXPECT_EQ(view.buttons.size(), 2u);
  EXPECT_EQ(view.ShownCount(), 2);
}

}  // namespace
}  // namespace Zentri::Kordo::UI

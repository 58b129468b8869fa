// A class tile: what it reads once the strings exist, and what a click makes current.
#include "ui/browser/workout_button.h"

#include <gtest/gtest.h>

#include "core/panels/game_object_prototype.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

// Spaces around and between words are skipped, middle words are dropped and the letters come out
// as capitals, so "  priya  de solano " gives P and S. A single word gives one letter, not the
// same one twice. The É case needs whole characters: in UTF-8 it takes two bytes, and its first
// byte alone is not a letter.
TEST(Monogram, FirstLettersOfTheFirstAndLastWord) {
  EXPECT_EQ(Monogram("Mara Quint"), "MQ");
  EXPECT_EQ(Monogram("  priya  de solano "), "PS");
  EXPECT_EQ(Monogram("Cher"), "C");
  EXPECT_EQ(Monogram("Émile Zola"), "ÉZ");
  EXPECT_EQ(Monogram(""), "");
}

class WorkoutButtonTest : public kordo::testing::MenuWorld {};

TEST_F(WorkoutButtonTest, ShowsTheClassOnceTheStringsExistAndClickMakesItCurrent) {
  auto& workout = AddClass("Full Round", 1799);
  auto& object = world.CreateObject("Tile");
  auto& tile = object.AddComponent<WorkoutButton>();
  const auto text = [&](const char* name) -> engine::Text& {
    return world.CreateObject(name, &object.transform).AddComponent<engine::Text>();
  };
  tile._workoutNameLabel = text("Name");
  tile._instructorLabel = text("By");
  tile._timeLabel = text("Minutes");
  tile._instructorMonogram = text("Monogram");
  Step();
  // Set is called once, before there is an account. The tile has to remember the class and fill in
  // its other labels by itself in a later frame.
  tile.Set(&workout);
  EXPECT_EQ(tile._workoutNameLabel->GetText(), "Full Round") << "the name at once";
  Step(2);
  EXPECT_TRUE(tile._timeLabel->GetText().empty()) << "the rest waits for the string table";

  auto& machine = world.CreateObject("States").AddComponent<GameStateManager>();
  auto& current = machine.gameObject.AddComponent<CurrentWorkout>();
  OpenAccount();
  Step(2);
  EXPECT_EQ(tile._instructorLabel->GetText(), "By Mara Quint");
  // 1799 seconds are 29.98 minutes, and the tile rounds down.
  EXPECT_EQ(tile._timeLabel->GetText(), "29 min");
  EXPECT_EQ(tile._instructorMonogram->GetText(), "MQ");

  tile.OnClick();
  EXPECT_EQ(machine._nextGameState, "GameStateExercisePrepare");
  ASSERT_TRUE(current._workout);
  EXPECT_EQ(current._workout->definition->workoutName, "Full Round") << "a copy of the class";
}

TEST_F(WorkoutButtonTest, ATileClonedFromItsTemplatePicksItsOwnClass) {
  AddClass("Quick Start", 120);
  auto& second = AddClass("Guard Up", 130);
  // Taken once both are in: adding to the list may move what it holds.
  auto& first = *(&second - 1);
  auto& machine = world.CreateObject("States").AddComponent<GameStateManager>();
  auto& current = machine.gameObject.AddComponent<CurrentWorkout>();
  auto& list = world.CreateObject("List");
  auto& object = world.CreateObject("Tile", &list.transform);
  auto& tile = object.AddComponent<WorkoutButton>();
  tile.button = object.AddComponent<engine::Button>();
  int opened = 0;
  tile.afterClick = [&opened] { ++opened; };
  auto& prototype = object.AddComponent<GameObjectPrototype>();
  // A frame passes before cloning, so the template is already running when it is copied.
  Step();
  auto& copy = prototype.Instantiate<WorkoutButton>({0, 0, 0}, list.transform);
  // The copy gets its class first and the template second. If the two shared their state, the
  // later Set would win and the click below would pick "Quick Start".
  copy.Set(&second);
  tile.Set(&first);
  Step();
  copy.button->onClick.Invoke();
  ASSERT_TRUE(current._workout);
  EXPECT_EQ(current._workout->definition->workoutName, "Guard Up");
  // afterClick was set on the template only, so the count shows that the clone carries it along.
  // One call, not two, also shows that the click is handled by a single tile.
  EXPECT_EQ(opened, 1) << "and then the scene's navigation";
  EXPECT_EQ(machine._nextGameState, "GameStateExercisePrepare");
}

}  // namespace
}  // namespace Zentri::Kordo::UI

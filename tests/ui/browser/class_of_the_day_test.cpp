// The home panel's class of the day with a shipped list written by hand: loading until the
// catalogue is there, then the day's class; its button makes the class current and opens the
// environments a frame later; a list naming no class of the catalogue keeps loading.
#include "ui/browser/class_of_the_day.h"

#include <gtest/gtest.h>

#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "ui/results/move_stats_view.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

// A menu world with the services the panel's button works on. Each test picks the shipped list and
// the catalogue, and then calls Build.
class ClassOfTheDayTest : public kordo::testing::MenuWorld {
 protected:
  /// The panel with its texts and one jab gauge; the shipped list holds `list`.
  ClassOfTheDay& Build(const std::string& list) {
    // Written before the panel exists, so the list is already there when the panel first looks for
    // it.
    folders.Write(folders.packed / "cod.zentri.txt", list);
    auto& services = world.CreateObject("Menus");
    services.AddComponent<engine::Animator>();
    menus = &services.AddComponent<MenuChildSwitch>();
    machine = &services.AddComponent<GameStateManager>();
    current = &services.AddComponent<CurrentWorkout>();
    auto& panel = world.CreateObject("ClassOfTheDay");
    const auto text = [&](const char* name) -> engine::Text& {
      return world.CreateObject(name, &panel.transform).AddComponent<engine::Text>();
    };
    auto& gaugeObject = world.CreateObject("Gauge", &panel.transform);
    gauge = &gaugeObject.AddComponent<MoveStatsView>();
    gauge->_percentageImage = gaugeObject.AddComponent<engine::Image>();
    gauge->_percentageValue = text("Value");
    gauge->_moves = {MusicActions::MoveAction(MusicActions::MoveType::Boxing_Jab,
                                              MusicActions::MoveChannel::Kordo_Front)};
    auto& cod = panel.AddComponent<ClassOfTheDay>();
    cod.buttonText = text("Heading");
    cod.classNameText = text("Name");
    cod.timeText = text("Time");
    return cod;
  }

  // Set by Build and null until then; the components belong to objects of the world.
  MenuChildSwitch* menus = nullptr;
  GameStateManager* machine = nullptr;
  CurrentWorkout* current = nullptr;
  MoveStatsView* gauge = nullptr;
};

TEST_F(ClassOfTheDayTest, ShowsTheDaysClassAndItsButtonStartsIt) {
  // Holds the catalogue back, so the panel is seen waiting although its list is already on disk.
  catalogue->workoutsLoaded = false;
  // The list names a class without blanks: "FullRound" stands for the class "Full Round".
  auto& cod = Build("FullRound");
  Step(2);
  EXPECT_EQ(cod.buttonText->GetText(), "LOADING...");
  EXPECT_EQ(gauge->_percentageValue->GetText(), "-");

  AddClass("Full Round", 2759);
  catalogue->workoutsLoaded = true;
  Step(2);
  ASSERT_TRUE(cod.initialised);
  EXPECT_EQ(cod.buttonText->GetText(), "CLASS OF THE DAY");
  EXPECT_EQ(cod.classNameText->GetText(), "Full Round");
  // Minutes are cut, not rounded: 2759 s is 45.98 minutes and shows as 45M.
  EXPECT_EQ(cod.timeText->GetText(), "45M");
  EXPECT_EQ(gauge->_percentageValue->GetText(), "0%") << "never finished";

  cod.OnCODButtonClicked();
  // The next state and the current workout are set within the click itself, before any frame is
  // stepped.
  EXPECT_EQ(machine->_nextGameState, "GameStateExercisePrepare");
  ASSERT_TRUE(current->_workout);
  EXPECT_EQ(current->_workout->definition->workoutName, "Full Round");
  // The environments must not be open yet. The history may hold other panels or none, so both are
  // allowed here.
  EXPECT_TRUE(menus->history.empty() || menus->history.back() != "Panel_ENVIRONMENT");
  Step();
  ASSERT_FALSE(menus->history.empty());
  EXPECT_EQ(menus->history.back(), "Panel_ENVIRONMENT");
}

TEST_F(ClassOfTheDayTest, ShowingThePanelAgainShowsTheResultJustPlayed) {
  AddClass("Full Round", 900);
  auto& profile = OpenAccount();
  auto& cod = Build("FullRound");
  Step(2);
  ASSERT_TRUE(cod.initialised);
  // Three of four gives the 75% expected below. The result arrives after the panel has filled its
  // gauge, so the gauge is out of date until the panel is shown again.
  profile.AppendWorkoutResults(Result("FullRound", 100, 3, 4));
  // Hiding and showing is the sole prompt the panel gets to read the results anew.
  cod.gameObject.SetActive(false);
  cod.gameObject.SetActive(true);
  Run(1.2);
  EXPECT_EQ(gauge->_percentageValue->GetText(), "75%");
}

TEST_F(ClassOfTheDayTest, AListOfUnknownClassesKeepsLoadingAndTheButtonSaysSo) {
  AddClass("Full Round", 900);
  // Two names separated by a comma, neither in the catalogue, so there is nothing to fall back on.
  auto& cod = Build("NoSuchClass,NorThis");
  Step(3);
  EXPECT_FALSE(cod.initialised);
  EXPECT_EQ(cod.buttonText->GetText(), "LOADING...");
  // Without a class the click must log a message and request no state; otherwise the game would
  // prepare an exercise with no workout chosen.
  cod.OnCODButtonClicked();
  EXPECT_TRUE(log.Contains("COD not set"));
  EXPECT_TRUE(machine->_nextGameState.empty());
}

}  // namespace
}  // namespace Zentri::Kordo::UI

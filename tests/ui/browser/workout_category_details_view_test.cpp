// The class browser on the virtual clock with a catalogue made by hand: it waits for the
// catalogue, opens on every class, narrows by category, says why a list is empty, asks before
// survival, and goes back to every class when the language changes.
#include "ui/browser/workout_category_details_view.h"

#include <gtest/gtest.h>

#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "services/analytics/recording_provider.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/states/game_state_manager.h"
#include "ui/browser/workout_button.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

// Builds the browser panel by hand: a title, a text for the empty list and four tiles under the
// content object. The number of rows matters, because the view takes its page size from them. No
// frame passes during set-up, so a test can still change the catalogue before its first Step.
class ClassBrowserView : public kordo::testing::MenuWorld {
 protected:
  void SetUp() override {
    kordo::testing::MenuWorld::SetUp();
    auto& panel = world.CreateObject("Panel_CLASSES");
    view = &panel.AddComponent<WorkoutCategoryDetailsView>();
    view->pageText = world.CreateObject("Title", &panel.transform).AddComponent<engine::Text>();
    view->emptyText = world.CreateObject("Why", &panel.transform).AddComponent<engine::Text>();
    auto& content = world.CreateObject("Content", &panel.transform);
    for (int i = 0; i < 4; ++i) {
      auto& row = world.CreateObject("Row", &content.transform);
      auto& tile = row.AddComponent<WorkoutButton>();
      tile._workoutNameLabel =
          world.CreateObject("Name", &row.transform).AddComponent<engine::Text>();
    }
    view->paginationContent = engine::Ref<engine::GameObject>(content);
    // The pager's part: a new list shows its first page.
    view->onListChanged.Add([this](int count) {
      // Records the length of each announced list, so `lists` tells both how often the list
      // changed and how long it was.
      lists.push_back(count);
      view->SetPage(0);
    });
  }

  // Names of the tiles that are switched on, in page order. Inactive tiles are skipped because a
  // page shorter than four leaves some unused, and these must not count as shown.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const auto& ref : view->pageButtons) {
      if (ref->gameObject.ActiveSelf()) names.push_back(ref->_workoutNameLabel->GetText());
    }
    return names;
  }

  WorkoutCategoryDetailsView* view = nullptr;
  std::vector<int> lists;
};

TEST_F(ClassBrowserView, WaitsForTheCatalogueThenListsEveryClass) {
  catalogue->workoutsLoaded = false;
  Step(3);
  // A filter asked for too early is dropped, not kept for later: once the catalogue is there, the
  // view opens on ALL and not on Beginner.
  view->UpdateFilters(static_cast<int>(WorkoutCategories::Beginner));
  EXPECT_TRUE(lists.empty()) << "no request before the tiles are known";

  AddClass("Quick Start", 150);
  AddClass("Morning Jabs", 600, true);
  AddClass("Full Round", 900);
  catalogue->workoutsLoaded = true;
  Step(3);
  EXPECT_EQ(view->currentCatagory, WorkoutCategories::ALL);
  EXPECT_EQ(view->itemsPerPage, 4);
  // One entry means one announcement. Waiting for the catalogue must not send out an empty list
  // first.
  EXPECT_EQ(lists, std::vector<int>{3});
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Quick Start", "Morning Jabs", "Full Round"}));
  EXPECT_EQ(view->pageText->GetText(), "ALL");
  EXPECT_FALSE(view->emptyText->gameObject.ActiveSelf());
}

TEST_F(ClassBrowserView, CategoriesNarrowTheListAndAnEmptyOneSaysWhy) {
  AddClass("Quick Start", 150);
  AddClass("Morning Jabs", 600, true);
  AddClass("Full Round", 900);
  Step(3);
  // "Morning Jabs" is the one class added with its squat flag set, so it alone goes and the other
  // two keep their order.
  view->UpdateFilters(static_cast<int>(WorkoutCategories::NoSquats));
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Quick Start", "Full Round"}));
  EXPECT_EQ(view->pageText->GetText(), "No Squats");

  // VeryLong starts above 2760 s and the longest class here has 900 s, so nothing is left. The
  // change is still announced, with a count of 0, and the text explaining it is switched on.
  view->UpdateFilters(static_cast<int>(WorkoutCategories::VeryLong));
  EXPECT_EQ(lists.back(), 0);
  EXPECT_TRUE(ShownNames().empty());
  EXPECT_TRUE(view->emptyText->gameObject.ActiveSelf());
  EXPECT_FALSE(view->emptyText->GetText().empty());
}

TEST_F(ClassBrowserView, SurvivalAsksFirstAndYesOpensTheEnvironments) {
  AddClass("Quick Start", 150);
  auto& services = world.CreateObject("Menus");
  services.AddComponent<engine::Animator>();
  auto& menus = services.AddComponent<MenuChildSwitch>();
  auto& popups = services.AddComponent<DialoguePopupManager>();
  auto& machine = services.AddComponent<GameStateManager>();
  // The popup manager, the menus and the state machine get their first frames before the view asks
  // for any of them.
  Step(3);
  view->UpdateFilters(static_cast<int>(WorkoutCategories::Beginner));
  const auto listsBefore = lists.size();

  // Survival shares the number range of the categories but is no filter. It opens a question and
  // leaves the current category and list untouched, so answering No needs nothing to be restored.
  view->UpdateFilters(static_cast<int>(WorkoutCategories::Survival));
  EXPECT_EQ(popups.headingStore, "Would you like to start Survival Mode?");
  EXPECT_EQ(lists.size(), listsBefore) << "the list stays as it was";
  EXPECT_EQ(view->currentCatagory, WorkoutCategories::Beginner);
  popups.ChooseOption2();
  EXPECT_TRUE(machine._nextGameState.empty()) << "No changes nothing";

  // The first question has been answered, so it has to be asked again before option 1, the Yes,
  // can be chosen.
  view->UpdateFilters(static_cast<int>(WorkoutCategories::Survival));
  popups.ChooseOption1();
  EXPECT_EQ(machine._nextGameState, "GameStateSurvivalPrepare");
  ASSERT_FALSE(menus.history.empty());
  EXPECT_EQ(menus.history.back(), "Panel_ENVIRONMENT");
}

TEST_F(ClassBrowserView, ALanguageChangeGoesBackToEveryClassAndSaysSo) {
  // Recording starts before the view's first frame; otherwise the "ALL" that it reports on opening
  // would be missing from the events.
  auto& provider = kordo::testing::RecordingProvider::StartManager(world);
  AddClass("Quick Start", 150);
  AddClass("Full Round", 900);
  Step(3);
  view->UpdateFilters(static_cast<int>(WorkoutCategories::Short));
  ASSERT_EQ(ShownNames(), std::vector<std::string>{"Full Round"});
  // The view reacts inside this call: category and tiles are checked with no frame in between.
  // Only the analytics events need the two steps further down.
  Localisation::LocalisationManager::onChangeLocaleEvent->Invoke();
  EXPECT_EQ(view->currentCatagory, WorkoutCategories::ALL);
  EXPECT_EQ(ShownNames().size(), 2u);
  Step(2);
  std::vector<std::string> filters;
  for (const auto& event : provider.posted) {
    // Other events reach the provider too, so they are passed over by name.
    if (event.name != "class filter changed") continue;
    for (const auto& [name, value] : event.properties) {
      if (name == "filterName") filters.push_back(std::get<std::string>(value));
    }
  }
  // The opening, the choice of Short and the return after the language change are each reported
  // once.
  EXPECT_EQ(filters, (std::vector<std::string>{"ALL", "Short", "ALL"}));
}

}  // namespace
}  // namespace Zentri::Kordo::UI

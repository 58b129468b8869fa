/*
 * Shows the catalogue one category at a time on a fixed set of tiles. Once the catalogue has
 * loaded, WaitForCatalogue collects the tiles and requests the ALL category. UpdateFilters then
 * leads either to the survival question or to ShowCategory, which builds the list and raises its
 * events. The tiles are filled only when SetPage is called with the first item of a page. The list
 * and its size are shared by these steps and must change together.
 */
#include "ui/browser/workout_category_details_view.h"

#include "content/packages/dlc_manager.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/states/game_state_manager.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/workout_button.h"

namespace Zentri::Kordo::UI {

namespace {

using Localisation::LocalisationManager;

std::string Localised(std::string_view key, std::string_view fallback, std::string_view location,
                      std::string_view comment = {}) {
  // Before the localisation manager exists the fallback text is shown, so a caller never needs to
  // wait for it.
  if (const auto* strings = *LocalisationManager::instance) {
    return strings->GetLocalisedString(key, std::string(fallback), location, comment);
  }
  return std::string(fallback);
}

}  // namespace

void WorkoutCategoryDetailsView::Awake() {
  LocalisationManager::onChangeLocaleEvent->Add(*this,
                                                &WorkoutCategoryDetailsView::OnLanguageChange);
}

void WorkoutCategoryDetailsView::OnEnable() {
  // A routine ends with its object: a panel shown and hidden again before the catalogue came
  // would otherwise keep empty tiles for good.
  if (!listShown_ && !waiting_) StartRoutine(WaitForCatalogue());
}

engine::Routine WorkoutCategoryDetailsView::WaitForCatalogue() {
  waiting_ = true;
  // The destructor clears waiting_ both when the routine finishes and when it is destroyed while
  // suspended. Without it, a panel hidden too early could never start waiting again.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{waiting_};
  // The tiles are counted on a frame after the panel woke, never while it is being put together.
  co_await engine::NextFrame();
  co_await engine::Until(CatalogueLoaded);
  if (auto* packages = *DLC::DLCManager::instance) {
    // The routine can run more than once if the panel is hidden before its list shows; the stored
    // id keeps the listener from being added twice.
    if (!dlcListener_) {
      dlcListener_ =
          packages->onDLCUpdatedEvent.Add(*this, &WorkoutCategoryDetailsView::OnDLCAdded);
    }
  }
  CollectRows();
  co_await engine::NextFrame();
  UpdateFilters(static_cast<int>(WorkoutCategories::ALL));
  // Set last, so a run cut short at any wait above leaves it false and the next OnEnable starts
  // over.
  listShown_ = true;
}

void WorkoutCategoryDetailsView::CollectRows() {
  // Emptied first, because a repeated run would otherwise enter each tile twice and double
  // itemsPerPage.
  catagoryWorkoutList.clear();
  pageButtons.clear();
  if (auto* content = paginationContent.Get()) {
    for (auto* row : content->transform.Children()) {
      // Children without a WorkoutButton are passed over. The order of the rest is the order in
      // which SetPage deals out the classes.
      if (auto* tile = row->gameObject.GetComponent<WorkoutButton>()) {
        pageButtons.emplace_back(*tile);
        row->gameObject.SetActive(true);
      }
    }
  }
  itemsPerPage = static_cast<int>(pageButtons.size());
  rowsCollected_ = true;
}

void WorkoutCategoryDetailsView::UpdateFilters(int cat) {
  // ShowCategory raises events while the flag is set, so a listener that calls back into this
  // method is ignored instead of recursing.
  if (updatingFilters || !rowsCollected_) return;
  const auto category = static_cast<WorkoutCategories>(cat);
  Analytics::AnalyticsEventClassFilterClicked event;
  event.filterName = std::string(CategoryName(category));
  Analytics::AnalyticsManager::PostEvent("class filter changed", std::move(event));
  updatingFilters = true;
  // Survival only asks; the category, list and page shown before stay as they are, whatever the
  // answer.
  if (category == WorkoutCategories::Survival) {
    AskForSurvival();
  } else {
    ShowCategory(category);
  }
  updatingFilters = false;
}

void WorkoutCategoryDetailsView::ChangeCategory(WorkoutCategories category) {
  ShowCategory(category);
}

void WorkoutCategoryDetailsView::ShowCategory(WorkoutCategories category) {
  currentCatagory = category;
  // The list and its size are renewed before either event is raised, since a listener may call
  // SetPage at once and that reads both.
  SetCatagoryWorkoutList(category);
  if (auto* label = pageText.Get()) label->SetText(GetCatagoryLocalisedString(category));
  if (auto* why = emptyText.Get()) {
    why->SetText(
        Localised("CLASSES_EMPTY_CATEGORY", "No class of ours fits this category yet.", kLocation));
    why->gameObject.SetActive(currentListSize == 0);
  }
  onCategoryShown.Invoke(category);
  // The pager goes back to its first page and asks for it.
  onListChanged.Invoke(currentListSize);
}

void WorkoutCategoryDetailsView::SetCatagoryWorkoutList(WorkoutCategories category) {
  catagoryWorkoutList = ClassesInCategory(category, CatalogueClasses());
  // SetPage checks its index against this number and not against the vector, so it has to match
  // the list's length.
  currentListSize = static_cast<int>(catagoryWorkoutList.size());
}

void WorkoutCategoryDetailsView::SetPage(int firstItem) {
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i) {
    auto* tile = pageButtons[i].Get();
    if (!tile) continue;
    // With 8 tiles, 10 classes and firstItem 8, the first two tiles show classes 8 and 9 and the
    // other six are hidden.
    const int k = firstItem + i;
    if (k >= 0 && k < currentListSize) {
      // The class is set before the tile is activated, so the refresh started by the tile's
      // OnEnable already works on the new class.
      tile->Set(catagoryWorkoutList[k]);
      if (!tile->gameObject.ActiveSelf()) tile->gameObject.SetActive(true);
    } else {
      tile->gameObject.SetActive(false);
    }
  }
}

void WorkoutCategoryDetailsView::AskForSurvival() {
  auto* popups = *DialoguePopupManager::instance;
  if (!popups) return;
  // The answer comes later, when the view may be gone, so the listener holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<WorkoutCategoryDetailsView> self(*this);
  popups->onOption1ButtonClicked.Add([self] {
    if (auto* view = self.Get()) view->StartSurvivalMode();
  });
  popups->Activate(
      Localised("CLASSES_SURVIVAL_POPUP", "Would you like to start Survival Mode?", kLocation),
      Localised("GENERIC_YES", "Yes", kLocation), Localised("GENERIC_NO", "No", kLocation), 3);
}

void WorkoutCategoryDetailsView::StartSurvivalMode() {
  // The next state is named before the panel is selected, so anything that selection runs already
  // finds it.
  if (auto* machine = *GameStateManager::instance) {
    machine->_nextGameState = "GameStateSurvivalPrepare";
  }
  if (auto* menus = *MenuChildSwitch::instance) menus->Select("Panel_ENVIRONMENT");
}

void WorkoutCategoryDetailsView::OnLanguageChange() {
  // Goes back to the first page of ALL, which also renews the label in the new language. Before
  // the tiles are collected the call is dropped, and WaitForCatalogue makes the same request
  // later.
  UpdateFilters(static_cast<int>(WorkoutCategories::ALL));
}

void WorkoutCategoryDetailsView::OnDLCAdded() {
  UpdateFilters(static_cast<int>(WorkoutCategories::ALL));
}

std::string WorkoutCategoryDetailsView::GetCatagoryLocalisedString(
    WorkoutCategories category) const {
  const auto text = CategoryLabelText(category);
  if (text.key.empty()) return {};
  return Localised(text.key, text.fallback, kLocation, "GetCatagoryLocalisedString");
}

}  // namespace Zentri::Kordo::UI

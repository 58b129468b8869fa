// The class browser: the built-in classes of one category at a time on pre-made tiles, a page at
// a time. The category tabs call UpdateFilters; the survival tab asks before it starts survival
// instead of listing anything. The pages are turned by the panel's pager, which tells the view
// the first item of each page it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/browser/workout_categories.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Zentri::Kordo::UI {

class WorkoutButton;

class WorkoutCategoryDetailsView : public engine::Component {
 public:
  static constexpr const char* kLocation = "WorkoutCategoryDetailsView";

  /// The parent whose direct children are the tiles of a page, in order.
  engine::Ref<engine::GameObject> paginationContent;
  /// Names the category shown.
  engine::Ref<engine::Text> pageText;
  /// Says why the list is empty; hidden while it holds anything.
  engine::Ref<engine::Text> emptyText;

  bool updatingFilters = false;
  /// Replaced by the number of tiles under paginationContent.
  int itemsPerPage = 8;
  int currentListSize = 0;
  WorkoutCategories currentCatagory = WorkoutCategories::ALL;
  std::vector<WorkoutDefinition::WorkoutPlaylist*> catagoryWorkoutList;
  std::vector<engine::Ref<WorkoutButton>> pageButtons;

  /// Raised with the size of each new list: the pager starts again on its first page.
  engine::Event<int> onListChanged;
  /// Raised with each category shown, for the tabs to mark the selected one.
  engine::Event<WorkoutCategories> onCategoryShown;

  /// The tabs' handler, with the category's value. Dropped while another request is applied or
  /// before the tiles are known.
  void UpdateFilters(int cat);
  /// Shows a category's list from its first page, without asking or guarding.
  void ChangeCategory(WorkoutCategories category);
  /// Fills the tiles of the page whose first item is `firstItem`; the pager has hidden the rest.
  void SetPage(int firstItem);
  /// Names survival's prepare state as the next state and opens the environment panel.
  void StartSurvivalMode();
  void OnLanguageChange();
  void OnDLCAdded();

  std::string GetCatagoryLocalisedString(WorkoutCategories category) const;
  void SetCatagoryWorkoutList(WorkoutCategories category);

  void Awake() override;
  /// Waits for the catalogue again when the panel was hidden before its list first showed.
  void OnEnable() override;

 private:
  engine::Routine WaitForCatalogue();
  void CollectRows();
  void AskForSurvival();
  void ShowCategory(WorkoutCategories category);

  bool rowsCollected_ = false;
  bool waiting_ = false;
  bool listShown_ = false;
  engine::ListenerId dlcListener_ = 0;
};

}  // namespace Zentri::Kordo::UI

/*
 * Builds one tile per catalogue class and then filters by showing and hiding those tiles, never by
 * rebuilding them. BuildTiles runs once the catalogue has loaded; from then on OnEnable and
 * ToggleOptions go through UpdateFilters. That recounts the shown tiles, derives the scroll from
 * the count and returns the grid to its top. Scrollbar moves use the scroll worked out there.
 */
#include "ui/browser/workout_view.h"

#include "core/constants/constants.h"
#include "core/panels/game_object_prototype.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/workout_button.h"

namespace Zentri::Kordo::UI {

void WorkoutListView::OnEnable() {
  if (built_) {
    UpdateFilters();
  } else if (!waiting_) {
    // A routine ends with its object: a list hidden before the catalogue came waits again.
    StartRoutine(BuildTiles());
  }
}

engine::Routine WorkoutListView::BuildTiles() {
  waiting_ = true;
  const Waiting done{waiting_};
  co_await engine::Until(CatalogueLoaded);
  buttons.clear();
  if (auto* prototype = workoutPrototype.Get()) {
    auto* parent = prototype->transform.Parent();
    for (auto* workout : CatalogueClasses()) {
      auto& tile = prototype->Instantiate<WorkoutButton>({0, 0, 0}, *parent);
      tile.Set(workout);
      buttons.emplace_back(tile);
    }
  }
  // Set without notifying: a handler such as ToggleOptions, run after the first switch, would read
  // the second one's old state into showEndurance.
  if (auto* toggle = toggleSquats.Get()) toggle->SetIsOnWithoutNotify(hideSquats);
  if (auto* toggle = toggleEndurance.Get()) toggle->SetIsOnWithoutNotify(showEndurance);
  built_ = true;
  UpdateFilters();
}

void WorkoutListView::UpdateFilters() {
  const auto* constants = *Constants::instance;
  const ListFilter filter{.hideSquats = hideSquats,
                          .showEndurance = showEndurance,
                          .extraStuff = constants && constants->extraStuff};
  shown_ = 0;
  for (auto& ref : buttons) {
    auto* tile = ref.Get();
    if (!tile) continue;
    const auto* workout = tile->workout();
    // A tile whose class or header is missing stays hidden and is not counted.
    const bool listed = workout && workout->definition && IsListed(*workout->definition, filter);
    tile->gameObject.SetActive(listed);
    shown_ += listed ? 1 : 0;
  }
  // Only shown tiles count: 14 of them in 3 columns fill 5 rows, and a window of 2 rows leaves 3
  // steps.
  scroll_ = ScrollFor(RowsFor(shown_, columns), visibleRows);
  if (auto* bar = workoutScrollbar.Get()) {
    bar->gameObject.SetActive(scroll_.scrollbarShown);
    // FirstVisibleRow expects a value from 0 to 1. The bar is reset silently because MoveGridTo
    // below already puts the grid at the top.
    bar->SetRange(0, 1);
    bar->SetValueWithoutNotify(0);
  }
  if (auto* why = emptyText.Get()) why->gameObject.SetActive(shown_ == 0);
  MoveGridTo(0);
}

void WorkoutListView::OnScrollWorkoutList() {
  const auto* bar = workoutScrollbar.Get();
  MoveGridTo(bar ? FirstVisibleRow(scroll_, bar->NormalizedValue()) : 0);
}

void WorkoutListView::ToggleOptions() {
  // A switch that is not wired leaves its setting as it was.
  if (const auto* toggle = toggleSquats.Get()) hideSquats = toggle->IsOn();
  if (const auto* toggle = toggleEndurance.Get()) showEndurance = toggle->IsOn();
  UpdateFilters();
}

void WorkoutListView::MoveGridTo(int firstRow) {
  if (auto* grid = contentGrid.Get()) {
    // Only y changes: row 2 at a pitch of 120 puts the grid at y = 240. Whole rows keep a tile
    // from being cut at the window's top edge.
    grid->SetAnchoredPosition({grid->AnchoredPosition().x, firstRow * rowPitch});
  }
}

}  // namespace Zentri::Kordo::UI

/*
 * Works out, without touching any scene object, which classes a list shows and how it scrolls by
 * whole rows.
 */
#include "ui/browser/workout_list_rules.h"

#include <algorithm>
#include <cmath>

namespace Zentri::Kordo::UI {

using WorkoutDefinition::WorkoutStyle;

int WholeMinutes(float seconds) {
  // Written as a negation so that NaN also gives 0; converting it to int would be undefined.
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::floor(seconds / 60.0f));
}

bool IsListed(const WorkoutDefinition::WorkoutPlaylist::WorkoutInfo& info,
              const ListFilter& filter) {
  if (info.hasSquats && filter.hideSquats) return false;
  const bool endurance = info.workoutStyle == WorkoutStyle::Endurance ||
                         info.workoutStyle == WorkoutStyle::SuperEndurance;
  if (endurance && !filter.showEndurance) return false;
  if (info.workoutStyle == WorkoutStyle::Undefined && !filter.extraStuff) return false;
  return true;
}

ListScroll ScrollFor(int rows, int visibleRows) {
  ListScroll scroll;
  if (visibleRows <= 0 || rows <= visibleRows) return scroll;
  scroll.scrollbarShown = true;
  // Ten rows in a window of four give a handle of 0.4 and 6 steps, so the lowest position starts
  // at row 6 and ends with row 9.
  scroll.handleSize = static_cast<float>(visibleRows) / static_cast<float>(rows);
  scroll.steps = rows - visibleRows;
  return scroll;
}

int FirstVisibleRow(const ListScroll& scroll, float value) {
  if (scroll.steps <= 0 || !(value > 0)) return 0;
  const float clamped = std::min(value, 1.0f);
  // Rounds to the nearest row: with 6 steps, 0.4 gives 2.4 and so row 2.
  return std::clamp(static_cast<int>(std::lround(clamped * scroll.steps)), 0, scroll.steps);
}

int RowsFor(int tiles, int columns) {
  if (tiles <= 0 || columns <= 0) return 0;
  // Rounds up, so a part-filled row counts: 7 tiles in 3 columns give 9 / 3 = 3 rows.
  return (tiles + columns - 1) / columns;
}

}  // namespace Zentri::Kordo::UI

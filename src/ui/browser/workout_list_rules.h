// The rules of the scrolling class lists and their tiles: which classes a list shows under its
// squat and endurance switches, how far the list scrolls, and the minutes a tile reads.
#pragma once

#include "content/workouts/workout_playlist.h"

namespace Zentri::Kordo::UI {

/// A tile's minutes: whole minutes of the class, rounded down (1799 s reads 29).
int WholeMinutes(float seconds);

struct ListFilter {
  bool hideSquats = false;
  bool showEndurance = true;
  /// Classes without a style are listed only with the developers' switch on.
  bool extraStuff = false;
};

/// Whether a class with this header has a tile shown under the filter.
bool IsListed(const WorkoutDefinition::WorkoutPlaylist::WorkoutInfo& info,
              const ListFilter& filter);

/// Where a snapping list stands: how many rows of tiles it moves by, and whether it needs its
/// scrollbar at all. Every row stays reachable, the last one included.
struct ListScroll {
  bool scrollbarShown = false;
  /// The scrollbar's handle, as a share of its track.
  float handleSize = 1;
  /// Steps of one row from the top to the lowest position.
  int steps = 0;
};

/// The scroll of a list of `rows` rows of which `visibleRows` fit in its window.
ListScroll ScrollFor(int rows, int visibleRows);
/// The row shown first for a scrollbar value from 0 (top) to 1 (bottom), snapped to a row.
int FirstVisibleRow(const ListScroll& scroll, float value);
/// The rows that `tiles` tiles fill, `columns` to a row.
int RowsFor(int tiles, int columns);

}  // namespace Zentri::Kordo::UI

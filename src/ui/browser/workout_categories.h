// The categories of the class browser and the rule of each: the duration bands, the classes
// without squats or jumps, every class, and survival, which asks before it starts instead of
// listing anything.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/workouts/workout_playlist.h"

namespace Zentri::Kordo::UI {

enum class WorkoutCategories : std::int32_t {
  Beginner = 0,
  VeryShort = 1,
  Short = 2,
  Medium = 3,
  Long = 4,
  VeryLong = 5,
  NoSquats = 6,
  NoJumps = 7,
  ALL = 8,
  Survival = 9,
};

/// The enumeration name, as the analytics filter event sends it ("ALL"); empty outside it.
std::string_view CategoryName(WorkoutCategories category);

/// Whether a class with this header belongs to the category. Each duration band holds its upper
/// bound (180, 660, 960, 1860 and 2760 s) and not its lower one. Survival lists every class.
bool IsInCategory(WorkoutCategories category,
                  const WorkoutDefinition::WorkoutPlaylist::WorkoutInfo& info);

/// The classes of the catalogue in the category, in catalogue order; a class without a header
/// belongs to none.
std::vector<WorkoutDefinition::WorkoutPlaylist*> ClassesInCategory(
    WorkoutCategories category, const std::vector<WorkoutDefinition::WorkoutPlaylist*>& catalogue);

/// A category's label in the string table, and the English text when the table lacks it. A value
/// outside the enumeration has an empty key and shows nothing.
struct CategoryText {
  std::string_view key;
  std::string_view fallback;
};
CategoryText CategoryLabelText(WorkoutCategories category);

}  // namespace Zentri::Kordo::UI

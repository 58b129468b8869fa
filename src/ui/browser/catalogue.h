// The menus' view of the workout catalogue: whether it has loaded, and its classes in order.
#pragma once

#include <vector>

#include "content/workouts/workout_playlist.h"

namespace Zentri::Kordo::UI {

/// True once the catalogue exists and has loaded its classes.
bool CatalogueLoaded();
/// The catalogue's classes in its order (by duration); empty before it has loaded.
std::vector<WorkoutDefinition::WorkoutPlaylist*> CatalogueClasses();

/// Held by a routine that waits for the catalogue: the flag is set for as long as the routine
/// lives, and clears when it ends or is ended with its object.
struct Waiting {
  bool& flag;
  ~Waiting() { flag = false; }
};

}  // namespace Zentri::Kordo::UI

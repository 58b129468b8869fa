/*
 * Builds ids from workout names; "Power Hour" and "Power_Hour" give the same id.
 */
#include "content/workouts/workout_id.h"

namespace Zentri::WorkoutDefinition {

WorkoutId WorkoutId::FromName(std::string_view workoutName) {
  std::string id;
  id.reserve(workoutName.size());
  for (const char c : workoutName) {
    if (c != '_' && c != ' ') id += c;
  }
  return WorkoutId(std::move(id));
}

const std::string& WorkoutId::Text() const {
  // Static, so the returned reference outlives the call.
  static const std::string kNone;
  return _id ? *_id : kNone;
}

}  // namespace Zentri::WorkoutDefinition

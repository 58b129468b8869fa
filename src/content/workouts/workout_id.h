// The identity of a workout everywhere outside its file: results, statistics, leaderboards,
// new-workout marks, the class of the day and rooms all key by it. It is the workout's name with
// every "_" and " " removed, compared exactly.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zentri::WorkoutDefinition {

struct WorkoutId {
  /// Absent for an id that was never given one; two absent ids are equal.
  std::optional<std::string> _id;

  WorkoutId() = default;
  explicit WorkoutId(std::string id) : _id(std::move(id)) {}

  /// The id of a workout of this name: "Power Hour_2" gives "PowerHour2".
  static WorkoutId FromName(std::string_view workoutName);

  bool Equals(const WorkoutId& other) const { return _id == other._id; }
  bool operator==(const WorkoutId& other) const { return Equals(other); }
  /// The empty text for an absent id.
  const std::string& Text() const;
};

}  // namespace Zentri::WorkoutDefinition

template <>
struct std::hash<Zentri::WorkoutDefinition::WorkoutId> {
  std::size_t operator()(const Zentri::WorkoutDefinition::WorkoutId& id) const noexcept {
    return id._id ? std::hash<std::string>{}(*id._id) : 0;
  }
};

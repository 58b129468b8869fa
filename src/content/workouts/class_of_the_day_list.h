// The class of the day: one workout for each date, the same for every player without a network.
// The day's entry comes from a fixed list that ships as the packed text resource "cod.zentri"
// (workout ids or names separated by ","), indexed by the days since 1 January 2020; the
// backend's override for the date, when there is one, wins. The home panel shows the choice.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "content/workouts/workout_playlist.h"

namespace Zentri::WorkoutDefinition {

class WorkoutDefinitionManager;

class ClassOfTheDayList {
 public:
  static constexpr std::chrono::year_month_day startDate{std::chrono::year(2020),
                                                         std::chrono::January, std::chrono::day(1)};
  /// The length of the list's cycle.
  static constexpr int noofRandomEntries = 400;
  static inline const std::string resourceName = "cod.zentri";

  /// Workout ids or names, one a day of the cycle.
  std::vector<std::string> idList;

  /// The packed list; empty, logged, when it is missing.
  static ClassOfTheDayList LoadRandomList();
  /// The text split at every ",", nothing trimmed.
  static ClassOfTheDayList FromText(std::string_view text);

  /// The index of a local date: 0 to 399 from the start date on, repeating; an earlier date
  /// maps to its distance before the start modulo 400 plus 300 (31 December 2019 gives 301).
  static int RecommendationDay(std::chrono::year_month_day today);
  /// Today's index by the game's clock, in the local time zone.
  static int RecommendationDayToday();

  /// The entry of the day. A list shorter than the index wraps round, so every day has one;
  /// empty only for an empty list.
  std::string EntryFor(int recommendationDay) const;

  /// The day's workout in `catalogue`: the override when it is not empty, else the list's entry,
  /// looked up by id or name. With the test switch `forcecoddlc` it is "Dynamite". Null when the
  /// catalogue has no such workout.
  WorkoutPlaylist* ChooseDailyWorkout(const WorkoutDefinitionManager& catalogue,
                                      int recommendationDay,
                                      std::string_view overrideForToday = {}) const;
};

}  // namespace Zentri::WorkoutDefinition

/*
 * Turns a date into a day number, the day number into an entry of a comma-separated list, and the
 * entry into a workout of the catalogue. The list comes from the packed text through
 * LoadRandomList and FromText. RecommendationDay may give numbers beyond the list's length, and
 * EntryFor wraps them, so the two can be changed only together.
 */
#include "content/workouts/class_of_the_day_list.h"

#include <cstdlib>

#include "content/paths/packed_resources.h"
#include "content/tracks/track_data.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/tools/system_time.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

ClassOfTheDayList ClassOfTheDayList::LoadRandomList() {
  const auto text = PackedResources::ReadText(resourceName);
  if (!text) {
    platform::Log::Error("The class-of-the-day list {} is missing", resourceName);
    return {};
  }
  // A byte order mark left in would become part of the first entry, which then would match no
  // workout.
  auto list = FromText(WithoutBom(*text));
  platform::Log::Info("Random file loaded {}", list.idList.size());
  return list;
}

ClassOfTheDayList ClassOfTheDayList::FromText(std::string_view text) {
  ClassOfTheDayList list;
  // Without this an empty text would give one empty entry instead of an empty list.
  if (text.empty()) return list;
  std::size_t from = 0;
  while (true) {
    const auto comma = text.find(',', from);
    // After the last comma `comma` is npos, which makes substr take the rest. "a,,b" gives "a", ""
    // and "b".
    list.idList.emplace_back(
        text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) return list;
    from = comma + 1;
  }
}

int ClassOfTheDayList::RecommendationDay(std::chrono::year_month_day today) {
  const auto days =
      static_cast<int>((std::chrono::sys_days(today) - std::chrono::sys_days(startDate)).count());
  // A truncating remainder: a day before the start keeps its sign, then moves past 300.
  int day = days % noofRandomEntries;
  if (day < 0) day = std::abs(day) + 300;
  return day;
}

int ClassOfTheDayList::RecommendationDayToday() {
  // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  const auto local = Tools::SystemTime::Local(Tools::SystemTime::Now());
  return RecommendationDay(
      std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                  std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                  std::chrono::day(static_cast<unsigned>(local.tm_mday))});
}

std::string ClassOfTheDayList::EntryFor(int recommendationDay) const {
  if (idList.empty() || recommendationDay < 0) return {};
  // With 150 entries, day 301 takes entry 1.
  return idList[static_cast<std::size_t>(recommendationDay) % idList.size()];
}

WorkoutPlaylist* ClassOfTheDayList::ChooseDailyWorkout(const WorkoutDefinitionManager& catalogue,
                                                       int recommendationDay,
                                                       std::string_view overrideForToday) const {
  auto* constants = *Constants::instance;
  // The switch comes before the override too.
  if (constants && constants->forcecoddlc) return catalogue.GetWorkoutByIDOrName("Dynamite");
  const auto id =
      overrideForToday.empty() ? EntryFor(recommendationDay) : std::string(overrideForToday);
  return catalogue.GetWorkoutByIDOrName(id);
}

}  // namespace Zentri::WorkoutDefinition

// One person who plays on the account: their settings, the history of their workouts, their
// achievement state, the workouts marked new for them and the class-of-the-day overrides last
// received. Every setter marks the account for saving.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/records/record.h"
#include "profiles/account/profile_settings.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Profiles {

class Profile {
 public:
  std::string profileId;
  std::string accountId;
  std::string profileName;
  /// The platform user's own profile: never deleted, its name not edited, and only its finished
  /// workouts reach the leaderboards.
  bool isDefaultAccount = false;
  ProfileSettings settings;
  std::vector<WorkoutResults> workoutResults;
  std::string achievementsJSON;
  std::optional<std::vector<std::string>> newWorkoutsList;
  std::string codJSON;

  /// Raised with each completed result as it is stored; the achievements evaluate it.
  static inline engine::Static<engine::Event<const WorkoutResults&>> onRoundEnded;

  Profile() = default;
  explicit Profile(std::string defaultLocale) : settings(std::move(defaultLocale)) {}

  /// Marks the account for saving.
  static void SaveChanges();

  /// Stores the session just played as a result of this profile and returns it.
  WorkoutResults& SaveWorkoutResults(const SessionSummary& session);
  void AppendWorkoutResults(WorkoutResults results);

  WorkoutResultsSet GetWorkoutResultsSet(const std::string& gameId) const;
  /// Results whose start lies within the period, both ends included.
  WorkoutResultsSet GetWorkoutResultsSet(engine::Clock::WallTime periodStart,
                                         engine::Clock::WallTime periodEnd,
                                         const std::string& gameId) const;
  /// Only the last stored result; empty without results.
  WorkoutResultsSet GetLastWorkoutResultsSet() const;
  /// The highest score of that workout; the earliest of equal scores. Null when none.
  const WorkoutResults* GetBestWorkout(const std::string& workoutId,
                                       const std::string& gameId) const;

  void SetAchievementJSON(std::string json);
  const std::string& GetAchievementsJson() const { return achievementsJSON; }
  /// Stores the list without blank items.
  void SetNewWorkouts(std::vector<std::string> workoutsList);
  void ClearNewWorkouts();
  const std::optional<std::vector<std::string>>& GetNewWorkoutsList() const {
    return newWorkoutsList;
  }
  void SetCODJSON(std::string json);
  const std::string& GetCODJSON() const { return codJSON; }

  /// Orders the results by start time, earliest first.
  void SortWorkoutResults();

  KORDO_FIELDS(profileId, accountId, profileName, isDefaultAccount, settings, workoutResults,
               achievementsJSON, newWorkoutsList, codJSON)
};

}  // namespace Zentri::Profiles

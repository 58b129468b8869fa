/*
 * Stores played sessions and other per-person data in the profile, and answers questions about the
 * history by scanning it from front to back. The setters end in SaveChanges, which only sets the
 * manager's flag; SortWorkoutResults does not mark anything. Results sit in a vector, so
 * references and pointers to them last only until it grows or is reordered.
 */
#include "profiles/account/profile.h"

#include <algorithm>

#include "profiles/account/account_manager.h"
#include "profiles/results/file_time.h"

namespace Zentri::Profiles {

void Profile::SaveChanges() {
  if (auto* manager = *AccountManager::instance) manager->SaveChanges();
}

WorkoutResults& Profile::SaveWorkoutResults(const SessionSummary& session) {
  WorkoutResults results(accountId, profileId);
  results.GetCurrentKordoResults(session, settings.weightKg);
  auto& stored = workoutResults.emplace_back(std::move(results));
  // Raised once the result is in the history, so handlers can find it there. They must not add
  // results themselves, because growth of the vector would invalidate the reference returned
  // below.
  if (stored.completed) onRoundEnded->Invoke(stored);
  SaveChanges();
  return stored;
}

void Profile::AppendWorkoutResults(WorkoutResults results) {
  workoutResults.push_back(std::move(results));
  SaveChanges();
}

WorkoutResultsSet Profile::GetWorkoutResultsSet(const std::string& gameId) const {
  WorkoutResultsSet set;
  for (const auto& result : workoutResults) {
    if (result.gameId == gameId) set.results.push_back(result);
  }
  return set;
}

WorkoutResultsSet Profile::GetWorkoutResultsSet(engine::Clock::WallTime periodStart,
                                                engine::Clock::WallTime periodEnd,
                                                const std::string& gameId) const {
  const auto from = ToFileTime(periodStart);
  const auto to = ToFileTime(periodEnd);
  WorkoutResultsSet set;
  for (const auto& result : workoutResults) {
    if (result.gameId == gameId && from <= result.startTimeUtc && result.startTimeUtc <= to) {
      set.results.push_back(result);
    }
  }
  return set;
}

WorkoutResultsSet Profile::GetLastWorkoutResultsSet() const {
  WorkoutResultsSet set;
  if (!workoutResults.empty()) set.results.push_back(workoutResults.back());
  return set;
}

const WorkoutResults* Profile::GetBestWorkout(const std::string& workoutId,
                                              const std::string& gameId) const {
  const WorkoutResults* best = nullptr;
  for (const auto& result : workoutResults) {
    if (result.gameId != gameId || result.workoutId != workoutId) continue;
    // The strict comparison keeps the first stored result on a tie: scores 500, 800, 800 give the
    // second entry.
    if (!best || result.kordo.score > best->kordo.score) best = &result;
  }
  return best;
}

void Profile::SetAchievementJSON(std::string json) {
  achievementsJSON = std::move(json);
  SaveChanges();
}

void Profile::SetNewWorkouts(std::vector<std::string> workoutsList) {
  // An empty id yields npos as well, so it goes together with those made of blanks.
  std::erase_if(workoutsList, [](const std::string& id) {
    return id.find_first_not_of(" \t\r\n") == std::string::npos;
  });
  newWorkoutsList = std::move(workoutsList);
  SaveChanges();
}

void Profile::ClearNewWorkouts() {
  // Back to no list at all, which differs from an empty one: the marks reader in
  // profile_followers.cpp fills a missing list again from the added packages.
  newWorkoutsList.reset();
  SaveChanges();
}

void Profile::SetCODJSON(std::string json) {
  codJSON = std::move(json);
  SaveChanges();
}

void Profile::SortWorkoutResults() {
  std::sort(workoutResults.begin(), workoutResults.end(),
            [](const WorkoutResults& a, const WorkoutResults& b) {
              return a.startTimeUtc < b.startTimeUtc;
            });
}

}  // namespace Zentri::Profiles

/*
 * Reads the current profile and its stored results for the views. The queries that look the
 * profile up themselves answer with null or an empty set when there is none.
 */
#include "ui/results/results_queries.h"

#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"

namespace Zentri::Kordo::UI {

const Profiles::Profile* CurrentProfile() {
  auto* accounts = *Profiles::AccountManager::instance;
  return accounts && accounts->isReady ? accounts->CurrentProfile() : nullptr;
}

Profiles::WorkoutResultsSet AllResults() {
  const auto* profile = CurrentProfile();
  if (!profile) return {};
  return profile->GetWorkoutResultsSet(Profiles::WorkoutResults::kGameId);
}

const std::vector<Profiles::WorkoutResults>& StoredResults() {
  // The function returns a reference, so the case without a profile needs an empty vector that
  // outlives the call.
  static const std::vector<Profiles::WorkoutResults> none;
  const auto* profile = CurrentProfile();
  return profile ? profile->workoutResults : none;
}

const Profiles::WorkoutResults* BestFinishedResult(const Profiles::Profile& profile,
                                                   const std::string& workoutId) {
  const auto* best = profile.GetBestWorkout(workoutId, Profiles::WorkoutResults::kGameId);
  // Written as a negated comparison, the test also turns away calories that are not a number.
  if (!best || !best->completed || !(best->caloriesBurned > 0)) return nullptr;
  return best;
}

}  // namespace Zentri::Kordo::UI

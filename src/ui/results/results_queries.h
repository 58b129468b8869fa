// What the results views ask of the current profile, in one place: the profile itself once the
// account is open, and the sets of results they show.
#pragma once

#include <string>
#include <vector>

#include "profiles/results/workout_results.h"

namespace Zentri::Profiles {
class Profile;
}

namespace Zentri::Kordo::UI {

/// The current profile once the account is open; null before.
const Profiles::Profile* CurrentProfile();

/// Every stored result of the game, in stored order; empty without a profile.
Profiles::WorkoutResultsSet AllResults();
/// Every stored result of the profile, without a copy: sums skip those of another game
/// (IsGameResult). Empty without a profile.
const std::vector<Profiles::WorkoutResults>& StoredResults();
inline bool IsGameResult(const Profiles::WorkoutResults& result) {
  return result.gameId == Profiles::WorkoutResults::kGameId;
}

/// The best result of a workout when it counts: finished, and with calories burned.
const Profiles::WorkoutResults* BestFinishedResult(const Profiles::Profile& profile,
                                                   const std::string& workoutId);

}  // namespace Zentri::Kordo::UI

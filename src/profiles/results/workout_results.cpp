/*
 * Turns the summary of a played session into the result that the profile stores, and computes hit
 * figures from stored results. The game mode is not part of the summary but is read from global
 * state, so a result has to be filled while the session's mode is still current.
 */
#include "profiles/results/workout_results.h"

#include "core/constants/constants.h"
#include "profiles/results/file_time.h"

namespace Zentri::Profiles {

std::string CurrentGameModeName() {
  using Mode = GlobalStateTracking::ExcerciseMode;
  switch (*GlobalStateTracking::excerciseMode) {
    case Mode::None:
      return "None";
    case Mode::Workout:
      return "Workout";
    case Mode::Survival:
      return "Survival";
    case Mode::Training:
      return "Training";
    case Mode::MusicEditor:
      return "MusicEditor";
  }
  // Reached for a value outside the listed modes; a new mode without its own case would be stored
  // as "None".
  return "None";
}

// The account and profile ids are not touched; they come from the constructor.
void WorkoutResults::GetCurrentKordoResults(const SessionSummary& session, float weightKg) {
  gameId = kGameId;
  completed = session.completed;
  workoutId = session.workoutId;
  caloriesBurned = session.caloriesBurned;
  duration = session.duration;
  startTimeUtc = ToFileTime(session.startTime);
  // Replaces the whole block, so nothing of an earlier fill remains.
  kordo = Kordo{.gameMode = CurrentGameModeName(),
                .score = session.score,
                .highestStreak = session.highestStreak,
                .moveStats = session.moveStats};
  weightKgs = weightKg;
}

float WorkoutResults::KordoPercentageHit() const {
  float hit = 0;
  float generated = 0;
  for (const auto& entry : kordo.moveStats) {
    hit += static_cast<float>(entry.value._numHit);
    generated += static_cast<float>(entry.value._numGenerated);
  }
  // A fraction, not a percentage: 45 hits of 60 cues give 0.75.
  return hit / generated;
}

MoveStats WorkoutResultsSet::GetMoveStats(const MusicActions::MoveAction& move) const {
  MoveStats sum;
  const auto type = EntryMoveIdStats::StatTypeFromMoveAction(move);
  if (type == EntryMoveIdStats::StatType::Unknown) return sum;
  for (const auto& result : results) {
    for (const auto& entry : result.kordo.moveStats) {
      // The search goes on after a match, so a kind listed twice in one result is summed in full.
      if (entry.key != type) continue;
      sum._numGenerated += entry.value._numGenerated;
      sum._numHit += entry.value._numHit;
    }
  }
  return sum;
}

}  // namespace Zentri::Profiles

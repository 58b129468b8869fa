// One finished or abandoned session as the profile keeps it, the summary of the session that the
// game hands over to make one, and the sets that the profile's queries return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/records/record.h"
#include "profiles/results/move_stats.h"

namespace Zentri::Profiles {

/// What the game tells the profile about the session just played.
struct SessionSummary {
  bool completed = false;
  std::string workoutId;
  float caloriesBurned = 0;  // kilocalories
  float duration = 0;        // seconds of workout time
  engine::Clock::WallTime startTime{};
  std::int32_t score = 0;
  std::int32_t highestStreak = 0;
  std::vector<EntryMoveIdStats> moveStats{};  // in the order of first spawn
};

struct WorkoutResults {
  static inline const std::string kGameId = "Kordo";

  struct Kordo {
    /// The exercise mode's name: "None", "Workout", "Survival", "Training" or "MusicEditor".
    std::string gameMode;
    std::int32_t score = 0;
    std::int32_t highestStreak = 0;
    std::vector<EntryMoveIdStats> moveStats;

    bool operator==(const Kordo&) const = default;
    KORDO_FIELDS(gameMode, score, highestStreak, moveStats)
  };

  std::string gameId = kGameId;
  std::string workoutId;
  std::string accountId;
  std::string profileId;
  float caloriesBurned = 0;
  float weightKgs = 0;
  float duration = 0;
  bool completed = false;
  std::int64_t startTimeUtc = 0;  // file time
  Kordo kordo;

  WorkoutResults() = default;
  WorkoutResults(std::string account, std::string profile)
      : accountId(std::move(account)), profileId(std::move(profile)) {}

  /// Fills the result from the session just played, in the exercise mode now current, for a
  /// player of `weightKg`.
  void GetCurrentKordoResults(const SessionSummary& session, float weightKg);
  /// Hits over cues across every kind; not a number for a result without cues.
  float KordoPercentageHit() const;

  bool operator==(const WorkoutResults&) const = default;
  KORDO_FIELDS(gameId, workoutId, accountId, profileId, caloriesBurned, weightKgs, duration,
               completed, startTimeUtc, kordo)
};

/// Results that a query picked, in stored order. The set holds copies, so it stays valid while
/// the profile goes on storing results.
struct WorkoutResultsSet {
  std::vector<WorkoutResults> results;

  /// Counts of every result summed for the kind that `move` is counted as; zero for a move that
  /// is not counted.
  MoveStats GetMoveStats(const MusicActions::MoveAction& move) const;

  bool empty() const { return results.empty(); }
  std::size_t size() const { return results.size(); }
};

/// The name of the exercise mode now current, as results store it.
std::string CurrentGameModeName();

}  // namespace Zentri::Profiles

// The device-wide statistics history: per workout a personal high score, total calories, all
// sessions added together, the best session and the sessions of the last 31 days, plus the total
// of calories over all workouts. The game opens a session record when a workout starts and counts
// cues into it; closing it adds it to the workout's record.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/stores/versionable.h"
#include "engine/core/clock.h"
#include "engine/records/record.h"
#include "profiles/results/session_stats.h"

namespace Zentri::Profiles {

/// A workout's id as the history stores it: {"_id": text}.
struct StoredWorkoutId {
  std::string _id;
  KORDO_FIELDS(_id)
};

class WorkoutStats {
 public:
  /// Sessions that started longer ago than this leave the history at the next close.
  static constexpr std::chrono::hours LAST_SESSIONS_STORE_TIME{31 * 24};

  StoredWorkoutId _workoutId;
  std::int32_t _personalHighScore = 0;
  std::int32_t _totalCaloriesBurnt = 0;
  /// The closed session with the highest score; the first one to reach it.
  std::optional<SessionStats> BestSession;
  SessionStats AllSessions;
  /// Closed sessions of the last 31 days, in closing order.
  std::vector<SessionStats> SessionHistory;

  /// The open session; not stored.
  std::optional<SessionStats> CurrentSession;

  WorkoutStats() = default;
  explicit WorkoutStats(std::string workoutId) : _workoutId{std::move(workoutId)} {}

  /// A new empty session, which replaces an open one.
  SessionStats& OpenNewSession();
  /// Closes the open session with these values at `now`; nothing without an open session.
  void CloseSession(int calories, int score, float duration, engine::Clock::WallTime timeStarted,
                    engine::Clock::WallTime now);
  /// Adds every history session that started within the range, both ends included, into
  /// `combinedStats`; how many were added.
  int GetCombinedStats(engine::Clock::WallTime fromDate, engine::Clock::WallTime toDate,
                       SessionStats& combinedStats) const;
  /// Removes the sessions that started before `oldestTime`, keeping the order of the rest.
  static void PruneSessionHistory(std::vector<SessionStats>& sessions,
                                  engine::Clock::WallTime oldestTime);
  /// The last history session, or null.
  const SessionStats* LastSession() const;
  std::string ToString() const;

  KORDO_FIELDS(_workoutId, _personalHighScore, _totalCaloriesBurnt, BestSession, AllSessions,
               SessionHistory)
};

struct SerializableWorkoutStatsCollection {
  std::vector<WorkoutStats> _array;  // in the order the workouts were first seen

  std::vector<WorkoutStats>& Array() { return _array; }
  void Add(WorkoutStats element) { _array.push_back(std::move(element)); }
  /// The first record of that workout, or null.
  WorkoutStats* Get(const std::string& workoutId);
  WorkoutStats& GetOrCreate(const std::string& workoutId);
  std::string ToString() const;

  KORDO_FIELDS(_array)
};

struct Stats : Versionable {
  std::int32_t _totalCaloriesBurnt = 0;
  std::optional<std::vector<std::int32_t>> _survivalPersonalTop3;
  SerializableWorkoutStatsCollection WorkoutStats;

  /// Opens a session for the workout (its record made when missing) and makes it the current
  /// one. The reference holds until the next session is opened.
  SessionStats& OpenNewSession(const std::string& workoutId);
  /// The open session, or null.
  SessionStats* currentSessionStats();
  /// Closes the workout's open session: whole kilocalories (the fraction dropped), the score,
  /// the duration and the start; nothing without an open session.
  void CloseSession(const std::string& workoutId, float calories, int score, float duration,
                    engine::Clock::WallTime date, engine::Clock::WallTime now);
  Profiles::WorkoutStats& GetWorkoutStats(const std::string& workoutId);
  std::string ToString() const;

  KORDO_FIELDS_WITH_BASE(Versionable, _totalCaloriesBurnt, _survivalPersonalTop3, WorkoutStats)

 private:
  std::optional<std::string> currentWorkout_;
};

struct SessionSummary;

/// Closes the history's session of the summary's workout with the summary's values, first
/// opening one with the summary's move counts and streak when none is open for it.
void RecordSession(Stats& stats, const SessionSummary& session, engine::Clock::WallTime now);

}  // namespace Zentri::Profiles

/*
 * Takes sessions from open to closed and spreads their figures over the records. Stats remembers
 * which workout's session was opened last and finds the open session through it. Closing moves the
 * session into the workout's history, adds it to the summed record and adds its calories to the
 * totals. A session must be open to be closed; RecordSession opens one when a finished workout has
 * none.
 */
#include "profiles/history/stats.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "platform/log/log.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Profiles {

SessionStats& WorkoutStats::OpenNewSession() {
  CurrentSession.emplace();
  return *CurrentSession;
}

void WorkoutStats::CloseSession(int calories, int score, float duration,
                                engine::Clock::WallTime timeStarted, engine::Clock::WallTime now) {
  if (!CurrentSession) return;
  auto session = std::move(*CurrentSession);
  CurrentSession.reset();
  session.Set(calories, score, duration, timeStarted);
  SessionHistory.push_back(session);
  // The cutoff counts back from `now`: closing at noon on 1 February drops sessions started before
  // noon on 1 January and keeps one started exactly then. A dropped session still counts in the
  // totals and the summed record.
  PruneSessionHistory(SessionHistory, now - LAST_SESSIONS_STORE_TIME);
  // Strictly greater, so of two sessions scoring 500 the first stays the best, and a score of 0
  // does not set a best on a new record.
  if (score > _personalHighScore) {
    _personalHighScore = score;
    BestSession = session;
  }
  _totalCaloriesBurnt += calories;
  AllSessions.AddSession(session);
}

// Adds onto whatever `combinedStats` already holds, so pass an empty one to get the range alone.
int WorkoutStats::GetCombinedStats(engine::Clock::WallTime fromDate, engine::Clock::WallTime toDate,
                                   SessionStats& combinedStats) const {
  int added = 0;
  for (const auto& session : SessionHistory) {
    const auto started = session.TimeStarted();
    if (started < fromDate || started > toDate) continue;
    combinedStats.AddSession(session);
    ++added;
  }
  return added;
}

void WorkoutStats::PruneSessionHistory(std::vector<SessionStats>& sessions,
                                       engine::Clock::WallTime oldestTime) {
  std::erase_if(sessions,
                [oldestTime](const SessionStats& s) { return s.TimeStarted() < oldestTime; });
}

const SessionStats* WorkoutStats::LastSession() const {
  return SessionHistory.empty() ? nullptr : &SessionHistory.back();
}

std::string WorkoutStats::ToString() const {
  return fmt::format("Personal High Score:{}\nTotal Calories Burnt:{}\nLast Session:{}",
                     _personalHighScore, _totalCaloriesBurnt,
                     CurrentSession ? CurrentSession->ToString() : std::string());
}

WorkoutStats* SerializableWorkoutStatsCollection::Get(const std::string& workoutId) {
  for (auto& stats : _array) {
    if (stats._workoutId._id == workoutId) return &stats;
  }
  return nullptr;
}

WorkoutStats& SerializableWorkoutStatsCollection::GetOrCreate(const std::string& workoutId) {
  if (auto* stats = Get(workoutId)) return *stats;
  // Growing the array may move its records, so pointers and references to them, or to their open
  // sessions, must not be kept across this call.
  return _array.emplace_back(workoutId);
}

std::string SerializableWorkoutStatsCollection::ToString() const {
  std::string text;
  for (const auto& stats : _array) text += stats.ToString() + "\n";
  return text;
}

SessionStats& Stats::OpenNewSession(const std::string& workoutId) {
  auto& session = GetWorkoutStats(workoutId).OpenNewSession();
  currentWorkout_ = workoutId;
  return session;
}

// Found by id on each call, because a stored pointer would dangle once the array has grown.
SessionStats* Stats::currentSessionStats() {
  if (!currentWorkout_) return nullptr;
  auto* stats = WorkoutStats.Get(*currentWorkout_);
  return stats && stats->CurrentSession ? &*stats->CurrentSession : nullptr;
}

void Stats::CloseSession(const std::string& workoutId, float calories, int score, float duration,
                         engine::Clock::WallTime date, engine::Clock::WallTime now) {
  const auto local = Tools::SystemTime::Local(date);
  char dateText[32];
  std::strftime(dateText, sizeof dateText, "%Y-%m-%d %H:%M:%S", &local);
  platform::Log::Info("Setting session results: {} cal:{} time:{}", workoutId, calories, dateText);
  auto* stats = WorkoutStats.Get(workoutId);
  if (!stats || !stats->CurrentSession) return;
  // The fraction is dropped once and both totals get the same number: 12.9 adds 12 to the workout
  // and 12 overall.
  const int wholeCalories = static_cast<int>(calories);
  stats->CloseSession(wholeCalories, score, duration, date, now);
  _totalCaloriesBurnt += wholeCalories;
  if (currentWorkout_ == workoutId) currentWorkout_.reset();
}

WorkoutStats& Stats::GetWorkoutStats(const std::string& workoutId) {
  return WorkoutStats.GetOrCreate(workoutId);
}

void RecordSession(Stats& stats, const SessionSummary& session, engine::Clock::WallTime now) {
  auto* open = stats.currentSessionStats();
  const auto* record = stats.WorkoutStats.Get(session.workoutId);
  // The open session must be the very one in this workout's record; one open for another workout
  // doesn't count. Move counts are copied only into a session opened here, so counts in one
  // already open are kept.
  if (!open || !record || !record->CurrentSession || &*record->CurrentSession != open) {
    open = &stats.OpenNewSession(session.workoutId);
    open->_moveStats._entries = session.moveStats;
  }
  open->UpdateHitStreak(session.highestStreak);
  stats.CloseSession(session.workoutId, session.caloriesBurned, session.score, session.duration,
                     session.startTime, now);
}

std::string Stats::ToString() const {
  return fmt::format("TotalCaloriesBurnt:{}\n\n{}", _totalCaloriesBurnt, WorkoutStats.ToString());
}

}  // namespace Zentri::Profiles

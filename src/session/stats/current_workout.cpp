#include "session/stats/current_workout.h"

#include <algorithm>

#include "core/tools/system_time.h"

namespace Zentri {

void CurrentWorkout::StateStats::AddPunch(float metresPerSecond) {
  fastestPunch = std::max(fastestPunch, metresPerSecond);
  slowestPunch = std::min(slowestPunch, metresPerSecond);
  punchTotal += metresPerSecond;
  punchSamples += 1;
}

void CurrentWorkout::SetWorkout(const WorkoutDefinition::WorkoutPlaylist& workout) {
  _workout = std::make_shared<WorkoutDefinition::WorkoutPlaylist>(workout);
}

void CurrentWorkout::Reset() {
  _stateStats = StateStats{};
  _stateStats._startTime = Tools::SystemTime::Now();
}

void CurrentWorkout::Awake() {
  Reset();
}

void CurrentWorkout::Start() {
  instance = this;
}

void CurrentWorkout::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

}  // namespace Zentri

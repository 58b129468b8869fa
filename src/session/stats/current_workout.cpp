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

namespace {

/// Every change of surroundings loads the chosen class's first song, so that it starts at once.
/// A class given up for another, or for none (a class or tutorial quit, a class chosen and then
/// left in the menus), lets go of its songs, each tens of megabytes, but for those the new one
/// plays too. Nothing plays a class once it is given up: the quit ends its session.
void LetGoOfSongs(WorkoutDefinition::WorkoutPlaylist* previous,
                  const WorkoutDefinition::WorkoutPlaylist* next) {
  if (!previous || !previous->songs || previous == next) return;
  for (auto& song : *previous->songs) {
    const bool kept =
        next && next->songs && std::ranges::any_of(*next->songs, [&song](const auto& other) {
          return other.trackDataName == song.trackDataName;
        });
    if (!kept) song.ClearSongAudioClips();
  }
}

}  // namespace

void CurrentWorkout::SetWorkout(const WorkoutDefinition::WorkoutPlaylist& workout) {
  auto previous = std::move(_workout);
  _workout = std::make_shared<WorkoutDefinition::WorkoutPlaylist>(workout);
  LetGoOfSongs(previous.get(), _workout.get());
}

void CurrentWorkout::ClearWorkout() {
  auto previous = std::move(_workout);
  LetGoOfSongs(previous.get(), nullptr);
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

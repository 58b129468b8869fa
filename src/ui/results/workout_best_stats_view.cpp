/*
 * Fills a tile's gauges from the best finished result of its class. A new class starts a Refresh
 * at once on an active tile; otherwise, and after each enable, a flag leaves the start to Update.
 * The routine waits for the profile, then fills or resets the gauges.
 */
#include "ui/results/workout_best_stats_view.h"

#include "content/workouts/workout_playlist.h"
#include "engine/core/game_object.h"
#include "profiles/account/profile.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

void WorkoutBestStatsView::UpdateBestStats(WorkoutDefinition::WorkoutPlaylist* workout) {
  if (auto* cell = PercentageCell.Get()) cell->SetActive(workout == nullptr);
  thisworkout = workout;
  if (!workout) return;
  if (IsActiveAndEnabled()) {
    // An earlier refresh may still be waiting for the profile; it is stopped so that the gauges
    // are not filled twice.
    if (refreshing_) StopRoutine(*refreshing_);
    refreshing_ = StartRoutine(Refresh());
  } else {
    _needsViewUpdate = true;
  }
}

void WorkoutBestStatsView::OnEnable() {
  _needsViewUpdate = true;
}

void WorkoutBestStatsView::Update() {
  if (!_needsViewUpdate || !thisworkout) return;
  _needsViewUpdate = false;
  if (refreshing_) StopRoutine(*refreshing_);
  refreshing_ = StartRoutine(Refresh());
}

const std::vector<engine::Ref<MoveStatsView>>& WorkoutBestStatsView::Gauges() {
  // The search runs once, and even an empty result is kept, so gauges added later are not found.
  if (!gauges_) {
    gauges_.emplace();
    for (auto* gauge : gameObject.GetComponentsInChildren<MoveStatsView>()) {
      gauges_->emplace_back(*gauge);
    }
  }
  return *gauges_;
}

engine::Routine WorkoutBestStatsView::Refresh() {
  co_await engine::Until([] { return CurrentProfile() != nullptr; });
  refreshing_.reset();
  // The class may have been taken away during the wait, as clearing it does not stop the routine.
  if (!thisworkout) co_return;
  const auto* best = BestFinishedResult(*CurrentProfile(), thisworkout->workoutId().Text());
  Profiles::WorkoutResultsSet set;
  if (best) set.results.push_back(*best);
  for (const auto& ref : Gauges()) {
    if (auto* gauge = ref.Get()) {
      if (best) {
        gauge->UpdateView(set);
      } else {
        gauge->Reset();
      }
    }
  }
}

}  // namespace Zentri::Kordo::UI

/*
 * Fills the results panel after a class from the profile's last stored results. Init runs each
 * time the panel is enabled and goes through two gates: there must be a result, and TitleOf must
 * name it. A subclass can override TitleOf to accept other kinds of result while the figures and
 * gauges stay the same. The leaderboard comes last and is optional, so the rest shows without it.
 */
#include "ui/results/post_workout_stats_view.h"

#include "content/workouts/workout_definition_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "session/states/game_state_manager.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/result_figures.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

void PostWorkoutStatsView::OnEnable() {
  Init();
}

void PostWorkoutStatsView::Init() {
  const auto* profile = CurrentProfile();
  const auto last = profile ? profile->GetLastWorkoutResultsSet() : Profiles::WorkoutResultsSet{};
  if (last.empty()) {
    ShowNothing();
    return;
  }
  // This refers into the local set, which therefore has to live until the figures, gauges and
  // board are done.
  const auto& result = last.results.front();
  const auto title = TitleOf(result);
  // No title means the result is not one for this panel, so its figures stay hidden too.
  if (!title) {
    ShowNothing();
    return;
  }
  showing_ = true;
  ShowFiguresOrWhy(figures, emptyText, true);
  if (auto* name = _ClassNameLabel.Get()) name->SetText(*title);
  ShowFigures(result, _ScoreLabel, _CaloriesLabel, _TimeLabel, _PreviousHighScoreLabel);
  _moveStatsViews = FillGauges(gameObject, last);
  // Only a class of the catalogue has a board.
  if (const auto* workout = CatalogueWorkout(result)) {
    ShowBoard(workout->definition->leaderboardId, workout->definition->workoutName);
  }
}

void PostWorkoutStatsView::ShowBoard(const std::string& leaderboardId, const std::string& name) {
  auto* view = _leaderboardView.Get();
  auto* user = *Profiles::KordoUser::instance;
  auto* boards = user ? user->_individualLeaderboards.Get() : nullptr;
  // Without a view, a signed-in user or that user's boards, the board view is left as it was.
  if (!view || !boards) return;
  // A board found under this id takes precedence; the blank one is shared, so it is pointed at the
  // class before it is shown.
  if (auto* own = boards->GetByName(leaderboardId)) {
    view->Set(*own);
  } else if (auto* blank = boards->blankLeaderBoard.Get()) {
    // A class's board is written by name and has no board of its own in the scene: the blank
    // board shows it, as it does from the class.
    blank->PointAt(leaderboardId, name);
    view->Set(*blank);
  }
}

const ::Zentri::WorkoutDefinition::WorkoutPlaylist* PostWorkoutStatsView::CatalogueWorkout(
    const Profiles::WorkoutResults& result) {
  const auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  const auto* workout = catalogue ? catalogue->GetWorkoutByIDOrName(result.workoutId) : nullptr;
  // A workout without a definition counts as not found, which lets callers read the definition
  // after one null check.
  return workout && workout->definition ? workout : nullptr;
}

std::optional<std::string> PostWorkoutStatsView::TitleOf(
    const Profiles::WorkoutResults& result) const {
  const auto* workout = CatalogueWorkout(result);
  if (!workout) return std::nullopt;
  return workout->definition->workoutName;
}

void PostWorkoutStatsView::ShowNothing() {
  showing_ = false;
  ShowFiguresOrWhy(figures, emptyText, false);
}

void PostWorkoutStatsView::SwitchState(const std::string& state) {
  // Does nothing while there is no state manager.
  if (auto* machine = *GameStateManager::instance) machine->SwitchState(state);
}

}  // namespace Zentri::Kordo::UI

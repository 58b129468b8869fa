/*
 * Fills the survival panel from the profile's last stored results, or switches it to its empty
 * message when there is no profile or no result.
 */
#include "ui/results/post_survival_stats_view.h"

#include "engine/core/game_object.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/result_figures.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

void PostSurvivalStatsView::Init() {
  _user = *Profiles::KordoUser::instance;
  const auto* profile = CurrentProfile();
  const auto last = profile ? profile->GetLastWorkoutResultsSet() : Profiles::WorkoutResultsSet{};
  const bool shown = !last.empty();
  ShowFiguresOrWhy(figures, emptyText, shown);
  // The early return guards front() below, which needs at least one result, and leaves the labels
  // and gauges untouched.
  if (!shown) return;
  ShowFigures(last.results.front(), _ScoreLabel, _CaloriesLabel, _TimeLabel,
              _PreviousHighScoreLabel);
  _moveStatsViews = FillGauges(gameObject, last);
}

}  // namespace Zentri::Kordo::UI

/*
 * Fills the leaderboards panel of one workout from the top down: the outer view hands the same
 * shared playlist to the global board and to the player's own scores, and each keeps it and
 * redraws. The global part shows the account's blank board, pointed at the workout, rather than
 * looking a board up by id. Widgets are checked before use, so a partly wired panel fills what it
 * has.
 */
#include "ui/leaderboards/workout_leaderboards_view.h"

#include "content/workouts/workout_playlist.h"
#include "engine/ui/text.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "profiles/results/workout_results.h"
#include "ui/leaderboards/leaderboard_view.h"
#include "ui/leaderboards/my_scores.h"

namespace Zentri::Kordo::UI {

namespace {

// Null both when there is no user and when the user holds no boards, so callers need only one
// test.
Leaderboards::Leaderboards* OwnBoards() {
  auto* user = *Profiles::KordoUser::instance;
  return user ? user->_individualLeaderboards.Get() : nullptr;
}

}  // namespace

void GlobalLeaderboardView::Set(
    std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> _workout) {
  workout = std::move(_workout);
  RebuildUIQuest();
}

void GlobalLeaderboardView::RebuildUIQuest() {
  if (!workout || !workout->definition) return;
  auto* boards = OwnBoards();
  auto* blank = boards ? boards->blankLeaderBoard.Get() : nullptr;
  auto* view = _leaderboardView.Get();
  if (!blank || !view) return;
  // The blank board belongs to the account, not to this view, so it has to be pointed at this
  // workout before the view is given it.
  blank->PointAt(workout->definition->leaderboardId, workout->definition->workoutName);
  view->Set(*blank);
}

void GlobalLeaderboardView::RebuildUI() {
  if (!workout || !workout->definition) return;
  auto* boards = OwnBoards();
  auto* board = boards ? boards->GetByName(workout->definition->leaderboardId) : nullptr;
  // When the lookup yields no board, the view keeps what it last showed.
  if (auto* view = _leaderboardView.Get(); view && board) view->Set(*board);
}

void MyScoresView::Set(std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> _workout) {
  workout = std::move(_workout);
  RebuildUI();
}

void MyScoresView::RebuildUI() {
  if (!workout) return;
  // The MyScores is a temporary, but the results in the entry belong to the profile, so the
  // pointers stay usable after it is gone.
  const auto entry = MyScores().GetMyScoresForWorkout(workout->workoutId().Text(),
                                                      Profiles::WorkoutResults::kGameId);
  const auto score = [](const Profiles::WorkoutResults* best) {
    // A missing result reads as "0", the same as a stored score of 0.
    return std::to_string(best ? best->kordo.score : 0);
  };
  if (auto* label = bestToday.Get()) label->SetText(score(entry.bestToday));
  if (auto* label = bestAlltime.Get()) label->SetText(score(entry.bestAllTime));
}

void WorkoutLeaderboardsView::Set(
    std::shared_ptr<const WorkoutDefinition::WorkoutPlaylist> workout) {
  if (!workout) return;
  if (auto* label = workoutName.Get(); label && workout->definition) {
    label->SetText(workout->definition->workoutName);
  }
  if (auto* board = globalLeaderboardView.Get()) board->Set(workout);
  if (auto* mine = myScoresView.Get()) mine->Set(workout);
}

}  // namespace Zentri::Kordo::UI

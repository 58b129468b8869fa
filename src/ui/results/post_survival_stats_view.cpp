#include "ui/results/post_survival_stats_view.h"

#include <fmt/format.h>

#include "core/tools/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* target = label.Get()) target->SetText(text);
}

}  // namespace

void PostSurvivalStatsView::Init() {
  _user = *Profiles::KordoUser::instance;
  const auto* profile = CurrentProfile();
  const auto last = profile ? profile->GetLastWorkoutResultsSet() : Profiles::WorkoutResultsSet{};
  const bool shown = !last.empty();
  if (auto* why = emptyText.Get()) why->gameObject.SetActive(!shown);
  if (auto* numbers = figures.Get()) numbers->SetActive(shown);
  if (!shown) return;

  _moveStatsViews.clear();
  for (auto* gauge : gameObject.GetComponentsInChildren<MoveStatsView>()) {
    _moveStatsViews.emplace_back(*gauge);
  }
  const auto& result = last.results.front();
  Write(_ScoreLabel, std::to_string(result.kordo.score));
  Write(_CaloriesLabel, fmt::format("{:.1f}", result.caloriesBurned));
  Write(_TimeLabel, Tools::Format::SecondsToString(result.duration));
  Write(_PreviousHighScoreLabel, std::to_string(result.kordo.highestStreak));
  for (auto& ref : _moveStatsViews) {
    if (auto* gauge = ref.Get()) gauge->UpdateView(last);
  }
}

}  // namespace Zentri::Kordo::UI

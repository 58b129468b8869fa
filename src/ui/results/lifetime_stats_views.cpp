/*
 * Fills three statistics views from the current profile's stored results. Each listens for a
 * profile change from Awake on and also refreshes when it is enabled, so a hidden view can let a
 * change pass and catch up later. They differ in timing: the gauges refresh at once, the panel
 * runs a routine that waits for a profile, and the button view sets a flag that its next Update
 * acts on.
 */
#include "ui/results/lifetime_stats_views.h"

#include <cmath>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "ui/results/activity_totals.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  // A label that the scene leaves unset is skipped, so a view can carry only some of them.
  if (auto* target = label.Get()) target->SetText(text);
}

std::string Whole(double value) {
  return std::to_string(static_cast<long long>(std::floor(value)));
}

ActivityTotals TotalsNow() {
  // The clock is read once for both windows; two readings around midnight could put today outside
  // this week.
  const auto now = Tools::SystemTime::Now();
  return SumActivity(StoredResults(), TodayWindow(now), ThisWeekWindow(now));
}

}  // namespace

void TotalStatsView::Awake() {
  Profiles::AccountManager::profileChanged->Add(*this, [this] {
    // A hidden view skips the work, as OnEnable reads the results again when it is shown.
    if (IsActiveAndEnabled()) Refresh();
  });
}

void TotalStatsView::OnEnable() {
  Refresh();
}

void TotalStatsView::Refresh() {
  // Gathered once and handed to every gauge, rather than read again for each.
  const auto all = AllResults();
  for (auto* gauge : gameObject.GetComponentsInChildren<MoveStatsView>()) gauge->UpdateView(all);
}

void AdditionalStatsPanel::Awake() {
  Profiles::AccountManager::profileChanged->Add(*this, [this] {
    if (IsActiveAndEnabled()) StartRoutine(Refresh());
  });
}

void AdditionalStatsPanel::OnEnable() {
  if (_goalMinutesToday) StartRoutine(Refresh());
}

engine::Routine AdditionalStatsPanel::Refresh() {
  // The goal below is read through the profile's pointer, so the routine must not go on before
  // there is one. Nothing after this line suspends, so the labels are all written in one go.
  co_await engine::Until([] { return CurrentProfile() != nullptr; });
  const auto totals = TotalsNow();
  const int goal = CurrentProfile()->settings.dailyGoalMinutes;
  Write(_overallCaloriesBurnt, Whole(totals.caloriesOverall));
  Write(_overallWorkoutsDone, std::to_string(totals.workoutsOverall));
  Write(_overallTimeSpent, PlayTimeText(totals.secondsOverall));
  Write(_totalCaloriesOverallToday, Whole(totals.caloriesToday));
  Write(_numberOfWorkoutsToday, std::to_string(totals.workoutsToday));
  Write(_actualMinutesToday, GoalPercentText(totals.secondsToday, goal));
  Write(_goalMinutesToday, std::to_string(goal));
  Write(_totalTimeSpentInGameToday, MinutesText(totals.secondsToday));
}

void ActivityButtonView::Awake() {
  // Only marks the view, so several changes before the next Update cost one pass over the results.
  Profiles::AccountManager::profileChanged->Add(*this, [this] { _needsViewUpdate = true; });
}

void ActivityButtonView::OnEnable() {
  _needsViewUpdate = true;
}

void ActivityButtonView::Update() {
  if (!_needsViewUpdate) return;
  // Cleared before the refresh, so a change reported during it would still be picked up by the
  // next Update.
  _needsViewUpdate = false;
  Refresh();
}

void ActivityButtonView::Refresh() {
  const auto totals = TotalsNow();
  Write(_timeSpentTodayLabel, MinutesText(totals.secondsToday));
  Write(_caloriesToday, fmt::format("{:.0f}", totals.caloriesToday));
  Write(_totalCaloriesThisWeek, fmt::format("{:.0f}", totals.caloriesThisWeek));
}

}  // namespace Zentri::Kordo::UI

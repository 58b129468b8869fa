/*
 * Shows how much of the daily goal today's training fills and lets a slider change that goal. A
 * new profile, enabling the view and a moved goal all reach the gauges through _needsViewUpdate,
 * which DailyCalView::Update picks up to have each gauge sum the stored results again. The goal
 * itself lives in the profile's settings, read by the gauge and written by the slider view.
 */
#include "ui/stats/daily_goal_views.h"

#include <algorithm>
#include <cmath>

#include "core/tools/system_time.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/results/activity_totals.h"
#include "ui/results/activity_windows.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/results_queries.h"

namespace Zentri::Kordo::UI {

float GoalRate(double secondsToday, int goalMinutes) {
  if (secondsToday <= 0) return 0;
  if (goalMinutes <= 0) return 1;
  // 900 seconds against 30 minutes gives 0.5; 2700 seconds gives 1.5, cut to 1. The check above
  // keeps a goal of 0 out of the division.
  return static_cast<float>(std::min(secondsToday / 60 / goalMinutes, 1.0));
}

void DailyGoalVsActualView::UpdateView(const Profiles::SessionStats*, float time,
                                       engine::Ease easeType) {
  const auto* profile = CurrentProfile();
  auto* shown = gauge.Get();
  if (!profile || !shown) return;
  const auto now = Tools::SystemTime::Now();
  const auto totals = SumActivity(StoredResults(), TodayWindow(now), ThisWeekWindow(now));
  if (totals.secondsToday > 0) {
    shown->ShowRate(GoalRate(totals.secondsToday, profile->settings.dailyGoalMinutes), time,
                    easeType);
  } else {
    shown->Reset();
  }
}

void DailyCalView::Awake() {
  Profiles::AccountManager::profileChanged->Add(*this, [this] { _needsViewUpdate = true; });
}

void DailyCalView::OnEnable() {
  _needsViewUpdate = true;
}

void DailyCalView::Update() {
  // The flag stays set until the user exists, so a request made earlier is served later, not lost.
  if (!_needsViewUpdate || !*Profiles::KordoUser::instance) return;
  _needsViewUpdate = false;
  // Child views are gathered on the first refresh only; those added afterwards are not picked up.
  if (!_statsViews) {
    _statsViews.emplace();
    for (auto* view : gameObject.GetComponentsInChildren<DailyGoalVsActualView>()) {
      _statsViews->emplace_back(*view);
    }
  }
  for (auto& view : *_statsViews) {
    if (auto* gauge = view.Get()) {
      gauge->UpdateView(nullptr, GlobalUISettings::StatsAnimTime(),
                        GlobalUISettings::StatsEasing());
    }
  }
}

void DailyGoalSliderView::OnEnable() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  if (!profile) return;
  const int goal = profile->settings.dailyGoalMinutes;
  if (auto* slider = _goalSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(goal));
  // The label carries the goal in minutes, whatever its name says.
  if (auto* label = _caloriesLabel.Get()) label->SetText(std::to_string(goal));
}

void DailyGoalSliderView::UpdateValue() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  auto* slider = _goalSlider.Get();
  if (!profile || !slider) return;
  // Cuts towards zero, so 29.9 is stored as 29.
  profile->settings.dailyGoalMinutes = static_cast<int>(std::trunc(slider->Value()));
  Profiles::Profile::SaveChanges();
  if (auto* label = _caloriesLabel.Get()) {
    label->SetText(std::to_string(profile->settings.dailyGoalMinutes));
  }
  if (auto* view = goalView.Get()) view->_needsViewUpdate = true;
}

}  // namespace Zentri::Kordo::UI

/*
 * Puts the session counters on the HUD. The views look up their counters in Global when they
 * start. All but the lives view then subscribe to the change events, so the counters drive the
 * redraws. The lives view polls in Update instead, and the clock has a LateUpdate besides, which
 * decides whether its group is visible. The lives, calorie and clock views remember the last value
 * they handled and skip a redraw that would show the same.
 */
#include "session/hud/counter_views.h"

#include <fmt/format.h>

#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/states/game_state_manager.h"

namespace Zentri {
namespace {

// Without a cue factory the answer is no, so the readouts stay visible.
bool InTutorial() {
  auto* factory = *Kordo::MoveCueFactoryKordo::instance;
  return factory && factory->_isTutorial;
}

}  // namespace

// 12.39 kcal gives 123 tenths and prints as "12.3". The text is built from the same whole tenths
// that CaloriesView compares, so a skipped redraw never hides a visible change.
std::string CaloriesText(float kcal) {
  const int tenths = CaloriesTenths(kcal);
  return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// The cast drops the remainder instead of rounding: 0.99 kcal is 9 tenths, not 10.
int CaloriesTenths(float kcal) {
  return static_cast<int>(kcal * 10.0f);
}

// Hiding the group does not depend on the label being found. A label that is already set is kept,
// and the search by name runs only for an empty one. The result is null when neither gives a
// label.
engine::Text* CounterView::FindLabel(const char* name, const char* pivot) {
  if (InTutorial()) {
    if (auto* group = Tools::Objects::FindChild(gameObject, pivot, true)) group->SetActive(false);
  }
  if (!_label) {
    if (auto* child = Tools::Objects::FindChild(gameObject, name, true)) {
      _label = child->GetComponent<engine::Text>();
    }
  }
  return _label.Get();
}

// The score is looked up once, so it has to be in Global by now. Nothing is drawn here; the label
// keeps its text until the first change event.
void ScoreView::Start() {
  FindLabel("score_number", "pivot_score");
  _score = Global::Get<Score>();
  if (auto* score = _score.Get()) score->_changedEvent.Add(*this, &ScoreView::UpdateLabel);
}

void ScoreView::UpdateLabel() {
  if (auto* label = _label.Get(); label && _score) label->SetText(std::to_string(_score->value()));
}

void StreakView::Start() {
  FindLabel("StreakValue", "pivot_streak");
  _streak = Global::Get<HitStreak>();
  if (auto* streak = _streak.Get()) streak->_changedEvent.Add(*this, &StreakView::UpdateLabel);
}

void StreakView::UpdateLabel() {
  if (auto* label = _label.Get(); label && _streak) {
    label->SetText(std::to_string(_streak->value()));
  }
}

// Either counter can change what is shown, so both events lead to the same redraw. The listener
// ids are kept for OnDestroy.
void MultiplierView::Start() {
  multiplierValue = Global::Get<ScoreMultiplier>();
  hitStreak = Global::Get<HitStreak>();
  if (auto* multiplier = multiplierValue.Get()) {
    multiplierListener_ = multiplier->_changedEvent.Add(*this, &MultiplierView::UpdateDisplay);
  }
  if (auto* streak = hitStreak.Get()) {
    streakListener_ = streak->_changedEvent.Add(*this, &MultiplierView::UpdateDisplay);
  }
}

void MultiplierView::OnDestroy() {
  if (auto* multiplier = multiplierValue.Get())
    multiplier->_changedEvent.Remove(multiplierListener_);
  if (auto* streak = hitStreak.Get()) streak->_changedEvent.Remove(streakListener_);
}

void MultiplierView::UpdateDisplay() {
  const int multiplier = multiplierValue ? multiplierValue->value() : 1;
  if (auto* image = multiplierImage.Get()) {
    // A multiplier of 3 fills 0.3 of the image, and 10 fills it completely.
    image->SetFillAmount(static_cast<float>(multiplier) / 10.0f);
    // The streak fill is drawn only where there is a multiplier image too.
    if (auto* streak = streakImage.Get(); streak && hitStreak) {
      streak->SetFillAmount(hitStreak->progress);
    }
  }
  if (auto* text = legacyText.Get()) text->SetText("x" + std::to_string(multiplier));
}

void LivesView::Start() {
  lives_ = Global::Get<Lives>();
  // With a group set, Update controls its visibility and the check for survival is not needed.
  if (livesGroup) return;
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  // Decided once, from the state active at this moment; no machine or no active state counts as
  // not survival.
  const bool survival = state && state->gameObject.name == "GameStateSurvivalPrepare";
  if (auto* old = oldLivesView.Get()) {
    old->SetActive(survival);
  } else {
    gameObject.SetActive(survival);
  }
}

void LivesView::Update() {
  // The counters may register after the HUD has started.
  if (!lives_) lives_ = Global::Get<Lives>();
  auto* lives = lives_.Get();
  if (auto* group = livesGroup.Get()) {
    const bool shown = lives && lives->IsEnabled();
    if (group->ActiveSelf() != shown) group->SetActive(shown);
  }
  // The initial value of -1 matches no real count, so the first enabled count is drawn, zero
  // included.
  if (!lives || !lives->IsEnabled() || lives->value() == value) return;
  if (oldLivesView) {
    if (auto* label = livesValue.Get()) label->SetText(std::to_string(lives->value()));
  } else {
    // With 2 lives and 3 icons, icons 0 and 1 are on and icon 2 is off. More lives than icons
    // simply light them all.
    for (std::size_t i = 0; i < livesIcons.size(); ++i) {
      if (auto* icon = livesIcons[i].Get()) icon->SetActive(static_cast<int>(i) < lives->value());
    }
  }
  value = lives->value();
}

void CaloriesView::Start() {
  FindLabel("CalorieValue", "pivot_calories");
  roundCals = 0;
  _calories = Global::Get<Calories>();
  if (auto* calories = _calories.Get()) {
    calories->_changedEvent.Add(*this, &CaloriesView::UpdateLabel);
  }
}

void CaloriesView::UpdateLabel() {
  if (!_calories) return;
  const int tenths = CaloriesTenths(_calories->value());
  // A change from 12.31 to 12.38 stays at 123 tenths and leaves the label alone.
  if (tenths == roundCals) return;
  roundCals = tenths;
  if (auto* label = _label.Get()) label->SetText(CaloriesText(_calories->value()));
}

void TimerView::Start() {
  FindLabel("TimerValue", "pivot_time");
  if (auto* group = Tools::Objects::FindChild(gameObject, "pivot_time", true)) figure_ = *group;
  countdownLast = 0;
  _countdownTimer = Global::Get<CountdownTimer>();
  if (auto* timer = _countdownTimer.Get()) timer->_changedEvent.Add(*this, &TimerView::UpdateLabel);
}

void TimerView::LateUpdate() {
  auto* figure = figure_.Get();
  const auto* timer = _countdownTimer.Get();
  if (!figure || !timer) return;
  // Hidden only when a countdown stands still at zero. Stopped with 30 seconds left it shows, and
  // a clock that counts up shows even when stopped.
  const bool telling = timer->IsRunning() || !timer->_countDown || timer->value() > 0;
  if (figure->ActiveSelf() != telling) figure->SetActive(telling);
}

void TimerView::ShowCaption() {
  const bool down = !_countdownTimer || _countdownTimer->_countDown;
  if (auto* caption = countDownCaption.Get(); caption && caption->ActiveSelf() != down) {
    caption->SetActive(down);
  }
  // This caption should be the opposite of `down`, so being equal to it means it is wrong and must
  // be flipped.
  if (auto* caption = countUpCaption.Get(); caption && caption->ActiveSelf() == down) {
    caption->SetActive(!down);
  }
}

void TimerView::UpdateLabel() {
  // Comes before the early returns, so the captions follow a change of direction even when the
  // whole second is the same.
  ShowCaption();
  if (!_countdownTimer) return;
  const int whole = static_cast<int>(_countdownTimer->value());
  if (whole == countdownLast) return;
  countdownLast = whole;
  if (auto* label = _label.Get()) label->SetText(_countdownTimer->ToString());
}

}  // namespace Zentri

/*
 * Counts hits in a row and turns them into progress towards the next multiplier, which it raises
 * when a threshold is met. A Reset ends the streak and costs one multiplier step.
 */
#include "session/counters/hit_streak.h"

#include "core/registry/global.h"
#include "services/sound/sound_effect_manager.h"
#include "session/counters/score.h"

namespace Zentri {

using SoundEffects::SoundEffectId;

StreakStep StepForHit(int streak, int multiplier) {
  StreakStep step;
  if (multiplier >= ScoreMultiplier::kMax) return step;
  const int every = multiplier <= 2 ? 25 : 50;
  step.changesProgress = true;
  if (streak % every == 0) {
    step.raisesMultiplier = true;
    step.progress = 0;
    step.sound = SoundEffectId::Kordo_InGameMultiplierUp;
  } else {
    // The + 1 fills the bar one hit early: at multiplier 2, streak 24 gives 25/25, and hit 25
    // raises the multiplier and empties it.
    step.progress = static_cast<float>(streak % every + 1) / static_cast<float>(every);
  }
  return step;
}

void HitStreak::Start() {
  SetValue(0);
  multipierValue = Global::Get<ScoreMultiplier>();
}

void HitStreak::Add(const int& hits) {
  SetValue(value() + hits);
  if (value() > highestStreak) highestStreak = value();
  // Listeners here run before progress and multiplier change; those of _changedEvent run after
  // both.
  onStreakRaised.Invoke(value());
  auto* multiplier = multipierValue.Get();
  const StreakStep step = StepForHit(value(), multiplier ? multiplier->value() : 1);
  if (step.changesProgress) progress = step.progress;
  if (step.raisesMultiplier && multiplier) multiplier->Add(1);
  SoundEffects::SoundEffectManager::PlaySingle(step.sound);
  _changedEvent.Invoke();
}

void HitStreak::Reset() {
  SetValue(0);
  progress = 0;
  auto* multiplier = multipierValue.Get();
  // At the lowest multiplier there is nothing to lose, so no sound plays either.
  if (multiplier && multiplier->value() > ScoreMultiplier::kMin) {
    multiplier->Add(-1);
    SoundEffects::SoundEffectManager::PlaySingle(SoundEffectId::Kordo_InGameStreakLost);
  }
}

}  // namespace Zentri

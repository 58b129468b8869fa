// The run of consecutive hits. The streak carries the multiplier: every 25 hits of an unbroken
// run while the multiplier is 1 or 2, every 50 after, it rises by one up to 10; a miss clears the
// run and costs one level. `progress` fills towards the next level for the HUD.
#pragma once

#include "core/observables/observable_value.h"
#include "engine/core/object.h"
#include "services/sound/sound_effect_id.h"

namespace Zentri {

class ScoreMultiplier;

/// What one more hit does to the multiplier, as a rule of the streak and the current level.
struct StreakStep {
  /// Whether the hit raises the multiplier by one.
  bool raisesMultiplier = false;
  /// The new progress towards the next level, or unchanged (at the top level).
  bool changesProgress = false;
  float progress = 0;
  SoundEffects::SoundEffectId sound = SoundEffects::SoundEffectId::Kordo_InGameStreakUp;
};

/// The step for a streak that has just reached `streak` at multiplier `multiplier`.
StreakStep StepForHit(int streak, int multiplier);

class HitStreak : public ObservableValue<int> {
 public:
  engine::Ref<ScoreMultiplier> multipierValue;
  int highestStreak = 0;
  float progress = 0;

  /// `hits` more hits; the changed event is raised twice, the second time with the new progress
  /// and multiplier in place.
  void Add(const int& hits) override;
  /// A miss, or the session reset: the run ends and the multiplier drops one level.
  void Reset() override;
  void ResetHighestStreak() { highestStreak = 0; }

  void Start() override;

  /// Raised at each hit with the new streak, for the running statistics history.
  engine::Event<int> onStreakRaised;
};

}  // namespace Zentri

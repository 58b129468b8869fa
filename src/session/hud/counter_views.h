// The HUD's readouts of the session counters. Each finds its counter in Global and its labels by
// name below its own object, and redraws only when what it shows changes: the calories by the
// tenth, the clock by the whole second. In the tutorial the score, streak, calorie and time
// readouts hide their group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zentri {

class Score;
class HitStreak;
class ScoreMultiplier;
class Lives;
class Calories;
class CountdownTimer;

/// Kilocalories with one decimal, e.g. "12.3"; the readout's whole tenths go with it.
std::string CaloriesText(float kcal);
int CaloriesTenths(float kcal);

/// A number readout: finds its label by name, hides `pivot` in the tutorial.
class CounterView : public engine::Component {
 protected:
  engine::Text* FindLabel(const char* name, const char* pivot);
  engine::Ref<engine::Text> _label;
};

class ScoreView : public CounterView {
 public:
  engine::Ref<Score> _score;
  void Start() override;
  void UpdateLabel();
};

class StreakView : public CounterView {
 public:
  engine::Ref<HitStreak> _streak;
  void Start() override;
  void UpdateLabel();
};

/// The multiplier as a fill of tenths and the streak's progress to the next level as a second
/// fill, and as a number ("x3") where the HUD has a label for it.
class MultiplierView : public engine::Component {
 public:
  engine::Ref<ScoreMultiplier> multiplierValue;
  engine::Ref<HitStreak> hitStreak;
  engine::Ref<engine::Image> multiplierImage;
  engine::Ref<engine::Image> streakImage;
  engine::Ref<engine::Text> legacyText;
  void Start() override;
  void OnDestroy() override;
  void UpdateDisplay();

 private:
  engine::ListenerId multiplierListener_ = 0;
  engine::ListenerId streakListener_ = 0;
};

/// One icon per life while lives are enabled; the group shows only in survival.
class LivesView : public engine::Component {
 public:
  int value = -1;
  std::vector<engine::Ref<engine::GameObject>> livesIcons;
  engine::Ref<engine::GameObject> oldLivesView;
  engine::Ref<engine::Text> livesValue;
  /// When set, the lives are shown in this group whenever a mode has enabled them; the view
  /// itself sits on an object that stays shown.
  engine::Ref<engine::GameObject> livesGroup;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<Lives> lives_;
};

class CaloriesView : public CounterView {
 public:
  engine::Ref<Calories> _calories;
  int roundCals = 0;
  void Start() override;
  void UpdateLabel();
};

class TimerView : public CounterView {
 public:
  engine::Ref<CountdownTimer> _countdownTimer;
  int countdownLast = 0;
  /// The captions of a clock that counts down (time left) and up (time played); the one that
  /// fits the clock shows. Either may be empty.
  engine::Ref<engine::GameObject> countDownCaption;
  engine::Ref<engine::GameObject> countUpCaption;
  void Start() override;
  /// The clock shows only while it has something to tell: counting, counting up, or standing
  /// at a length still to be played. A tutorial, which has no clock, shows none.
  void LateUpdate() override;
  void UpdateLabel();

 private:
  void ShowCaption();
  engine::Ref<engine::GameObject> figure_;
};

}  // namespace Zentri

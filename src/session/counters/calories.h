// The session's kilocalories. The tracked devices' counters add what each frame's movement cost;
// the longer a session has been counting, the more each movement is taken to cost (the body
// tires), by 0.03 per hour on top of the arm or body adjustment. Calories count only while the
// session counts them: from the first song to the end, not while paused.
#pragma once

#include "core/observables/observable_value.h"

namespace Zentri {

/// The factor a frame's mechanical kilocalories are taken by after `elapsed` seconds of counting.
float CalorieFactor(double elapsedSeconds, float incrementPerSecond, float adjustment);

class Calories : public ObservableValue<float> {
 public:
  enum class State { Counting = 0, Idle = 1 };
  static constexpr float kIncrementPerSecond = 8.333333e-6f;

  State _state = State::Idle;
  float multiplierIncrementPerSecond = kIncrementPerSecond;
  /// Seconds of counting; kept in double so that hours of frames add up exactly.
  double _elapsedTime = 0;

  void Reset() override;
  void StartCount() { _state = State::Counting; }
  void PauseCount() { _state = State::Idle; }
  bool IsCounting() const { return _state == State::Counting; }
  /// A frame's kilocalories from the headset (body adjustment) or a hand (arm adjustment);
  /// nothing while not counting.
  void Add(float cals, bool isHmd);
  using ObservableValue<float>::Add;

  void Start() override { Reset(); }
  void Update() override;
};

}  // namespace Zentri

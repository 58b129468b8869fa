// The session clock: counts a class down from its length (or, in survival, up from zero) while
// running, and stands still while the game is paused, unless the player is in a multiplayer
// room, where the class goes on for everybody.
#pragma once

#include <functional>
#include <string>

#include "core/observables/observable_value.h"
#include "engine/core/statics.h"

namespace Zentri {

/// Minutes and seconds of a clock value: 125.7 gives "2:05", 3600 gives "60:00".
std::string FormatClock(float seconds);

class CountdownTimer : public ObservableValue<float> {
 public:
  enum class State { Stopped = 0, Running = 1 };

  State _state = State::Stopped;
  bool _countDown = true;

  /// Whether the player is in a multiplayer room; filled by the floor that runs rooms.
  static inline engine::Static<std::function<bool()>> inRoom;

  /// Counts down from `seconds`.
  void SetCountdown(float seconds);
  void ResetTimer();
  void StartTimer() { _state = State::Running; }
  void StopTimer() { _state = State::Stopped; }
  bool IsRunning() const { return _state == State::Running; }
  std::string ToString() const { return FormatClock(value()); }

  /// One frame of `deltaTime` seconds, with the game paused or not.
  void Tick(double deltaTime, bool paused);

  /// Follows the timeline: started when a song's music is due, stopped when it is over.
  void Awake() override;
  void Start() override { ResetTimer(); }
  void Update() override;
};

}  // namespace Zentri

/*
 * Moves the clock by each frame's time, down or up, while it is running. The session's timeline
 * events start and stop it, and a countdown also stops itself at zero.
 */
#include "session/counters/countdown_timer.h"

#include <cmath>

#include "engine/core/world.h"
#include "rhythm/clock/session_links.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

std::string FormatClock(float seconds) {
  // The fraction is dropped, so 59.9 gives "0:59" and the last second reads "0:00".
  const int whole = static_cast<int>(seconds);
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = whole % 60;
  return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void CountdownTimer::SetCountdown(float seconds) {
  _countDown = true;
  SetValue(seconds);
}

// Also returns to counting down, so counting up has to be chosen after Start or a reset.
void CountdownTimer::ResetTimer() {
  _state = State::Stopped;
  _countDown = true;
  Reset();
}

void CountdownTimer::Tick(double deltaTime, bool paused) {
  // An unset inRoom counts as not being in a room; calling it empty would throw.
  if (paused && !(*inRoom && (*inRoom)())) return;
  if (_state != State::Running) return;
  if (_countDown) {
    float next = value() - static_cast<float>(deltaTime);
    if (next <= 0) {
      next = 0;
      // Stopped before the value is set, so whatever SetValue triggers already finds the timer
      // stopped at 0.
      _state = State::Stopped;
    }
    SetValue(next);
  } else {
    SetValue(value() + static_cast<float>(deltaTime));
  }
}

void CountdownTimer::Awake() {
  SessionLinks::startTimer->Add(*this, &CountdownTimer::StartTimer);
  SessionLinks::stopTimer->Add(*this, &CountdownTimer::StopTimer);
}

void CountdownTimer::Update() {
  Tick(engine::Time().deltaTime, Vorta::GlobalPauseController::IsPaused());
}

}  // namespace Zentri

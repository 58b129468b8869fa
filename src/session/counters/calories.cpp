/*
 * Weighs each frame's kilocalories by a factor that grows with counted time and adds them to the
 * total. Reset leaves the state idle, so neither time nor calories grow until StartCount.
 */
#include "session/counters/calories.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "vr/platform/system_controller.h"

namespace Zentri {

// With an adjustment of 2.9 the factor starts at 2.9 and reaches 2.93 after 3600 s.
float CalorieFactor(double elapsedSeconds, float incrementPerSecond, float adjustment) {
  return static_cast<float>(elapsedSeconds * incrementPerSecond + adjustment);
}

void Calories::Reset() {
  multiplierIncrementPerSecond = kIncrementPerSecond;
  _elapsedTime = 0;
  SetValue(0);
  _state = State::Idle;
}

void Calories::Add(float cals, bool isHmd) {
  if (!IsCounting()) return;
  if (*Vorta::SystemController::inputDeviceFamily == Vorta::InputDeviceFamily::WMR) cals *= 0.4f;
  const auto* constants = *Constants::instance;
  // Without Constants, headset and hands share one adjustment.
  const float adjustment = !constants ? 2.9f
                           : isHmd    ? constants->caloriesBurnBodyAdjustment
                                      : constants->caloriesBurnArmAdjustment;
  SetValue(value() + cals * CalorieFactor(_elapsedTime, multiplierIncrementPerSecond, adjustment));
}

void Calories::Update() {
  if (IsCounting()) _elapsedTime += engine::Time().deltaTime;
}

}  // namespace Zentri

/*
 * Measures a device's movement once per frame and hands the result to the score and the calories.
 * Start launches a routine that waits for the system controller, and Update does nothing until
 * that has filled in the body and the starting position. CalorieStep holds the arithmetic and
 * touches only the track it is given, so it needs no running world.
 */
#include "session/counters/controller_calorie_counter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/constants/constants.h"
#include "core/registry/global.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "session/counters/calories.h"
#include "session/counters/score.h"
#include "session/states/game_state_manager.h"
#include "vr/platform/system_controller.h"

namespace Zentri {

CalorieFrame CalorieStep(CalorieTrack& track, const CalorieBody& body, glm::vec3 position,
                         float deltaTime, bool idle) {
  CalorieFrame frame;
  // Written as a negation so that a NaN duration returns here too; a zero one would divide by zero
  // below.
  if (!(deltaTime > 0)) return frame;
  const float distance = glm::distance(track.lastPosition, position);
  const float dy = std::abs(position.y - track.lastPosition.y);
  float speed = 0;
  if (idle) {
    track.maxDistance = 0;
  } else {
    // A jump counts as half the longest step since the last idle frame: 0.1 m after a longest step
    // of 0.2 m, and nothing right after idling.
    const float d = distance > kJumpDistance ? track.maxDistance * 0.5f : distance;
    track.maxDistance = std::max(track.maxDistance, d);
    if (body.isHmd) {
      speed = dy / deltaTime;
      // Speed change over time, times mass and distance, gives work in joules. For the headset
      // only height counts, so stepping sideways adds nothing.
      const float acceleration = std::abs((speed - track.lastVelocity) / deltaTime);
      frame.energyJ = dy * acceleration * (body.weightKg * body.upperbodyMassPercent);
    } else {
      speed = d / deltaTime;
      const float acceleration = std::abs((speed - track.lastVelocity) / deltaTime);
      frame.sampleEnergy = d * acceleration;
      // The first term is the effort of holding the controller up, which a motionless hand still
      // pays; the others are zero without movement.
      frame.energyJ = body.controllerMassKg * 9.8f * deltaTime +
                      frame.sampleEnergy * body.controllerMassKg +
                      frame.sampleEnergy * (body.weightKg * body.forearmMassPercent) * 0.75f +
                      frame.sampleEnergy * (body.weightKg * body.upperarmMassPercentage) * 0.25f;
    }
    frame.kcal = frame.energyJ * kJoulesToKcal;
  }
  // Stored on idle frames and after jumps as well, so the next step is measured from where the
  // device really is.
  track.lastPosition = position;
  track.lastVelocity = speed;
  return frame;
}

void ControllerCalorieCounter::Start() {
  StartRoutine(WaitForSystem());
}

engine::Routine ControllerCalorieCounter::WaitForSystem() {
  co_await engine::Until([] { return *Vorta::SystemController::instance != nullptr; });
  switch ((*Vorta::SystemController::instance)->activeDevice) {
    case Vorta::HMDDevice::Oculus:
      body.controllerMassKg = 0.16f;
      break;
    case Vorta::HMDDevice::WindowsMR:
      body.controllerMassKg = 0.164f;
      break;
    default:
      body.controllerMassKg = 0.203f;
      break;
  }
  body.isHmd = isHmd;
  // Read only once the wait is over, so that movement during it isn't taken as one big first step.
  track.lastPosition = transform.Position();
  started_ = true;
}

void ControllerCalorieCounter::Update() {
  if (!started_) return;
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  if (!state) {
    // Logs once per gap; the flag is set again as soon as a state is active.
    if (logError) {
      platform::Log::Info("{}", machine ? "No GameStateManager.instance.activeState"
                                        : "No GameStateManager.instance");
    }
    logError = false;
    return;
  }
  logError = true;
  const auto phase = *GlobalStateTracking::globalState;
  if (auto* accounts = *Profiles::AccountManager::instance) {
    // Read each frame to follow a change of profile or weight. Without a profile the last known
    // weight stays.
    if (auto* profile = accounts->CurrentProfile()) body.weightKg = profile->settings.weightKg;
  }
  const bool idle = state->isPaused || phase == GlobalStateTracking::GlobalStates::Lobby;
  // Runs before the idle return, because the track must be kept up to date through a pause.
  lastFrame = CalorieStep(track, body, transform.Position(),
                          static_cast<float>(engine::Time().deltaTime), idle);
  if (idle) return;
  if (!isHmd) {
    if (auto* score = Global::Get<Score>()) score->AddSampledScore(lastFrame.sampleEnergy);
  }
  if (lastFrame.kcal < kMaxFrameKcal && phase == GlobalStateTracking::GlobalStates::Workout) {
    if (auto* calories = Global::Get<Calories>()) calories->Add(lastFrame.kcal, isHmd);
  }
}

}  // namespace Zentri

/*
 * Leads into a class: it sets the mode, shows the gloves, resets the score and starts Prepare.
 * That routine waits for the surroundings, reports the start of the class, shows the get-ready
 * texts and then asks for the exercise state by event.
 */
#include "session/exercise/game_state_exercise_prepare.h"

#include <stdexcept>

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "platform/log/log.h"
#include "services/analytics/analytics_events.h"
#include "session/counters/hud_texts.h"
#include "session/environments/environment_manager.h"
#include "session/exercise/class_analytics.h"
#include "session/states/environment_switch.h"
#include "session/stats/current_workout.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

void GameStateExercisePrepare::OnEnableGameState() {
  Vorta::PlayerHeightTracking::SetPlayerHeight();
  GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::Workout;
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  ResetGlobalScore();
  StartRoutine(Prepare());
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::PreWorkout;
  if (const auto* constants = *Constants::instance;
      constants && constants->exceptNowTheresAnError) {
    // Tries the remote error log end to end: reported like any exception, and the class goes on.
    try {
      throw std::runtime_error("Test exception thrown!");
    } catch (...) {
      platform::Log::Exception(std::current_exception(), "GameStateExercisePrepare");
    }
  }
}

engine::Routine GameStateExercisePrepare::Prepare() {
  // The class start event names the environment, so it has to wait until the switch is ready. The
  // wait also guarantees that the switch exists when it is used without a null test below.
  co_await engine::Until([] {
    auto* environments = *EnvironmentSwitch::current;
    return environments && environments->IsReady();
  });
  Analytics::AnalyticsEventClassStart start;
  // Without a current workout the class id and trainer keep their defaults, and the event is still
  // sent.
  if (auto* current = *CurrentWorkout::instance; current && current->_workout) {
    start.classId = current->_workout->workoutId().Text();
    if (current->_workout->definition) start.trainer = current->_workout->definition->authorName;
  }
  start.environment = EnvironmentName((*EnvironmentSwitch::current)->CurrentEnvironment());
  // Read once, so that the event and the lifting of the pause agree on whether this is a match.
  const auto room = CurrentClassRoom();
  PostClassStart(start, room);
  // A match starts for everyone at once: nothing the local player paused may hold it.
  if (room) Vorta::GlobalPauseController::FullUnPause();
  // Each text stands for one second. The display is looked up every time, and when there is none
  // the seconds still pass.
  for (const char* key : kGetReadyTexts) {
    if (auto* text = Global::Get<BigText>()) text->SetValue(key);
    co_await engine::Seconds(1);
  }
  // IsPaused is handed over as a function and asked again at each check, so a pause made during
  // the texts holds the class back until it is lifted.
  co_await engine::While(Vorta::GlobalPauseController::IsPaused);
  EventHub::InvokeString("GameStateExercise");
}

}  // namespace Zentri

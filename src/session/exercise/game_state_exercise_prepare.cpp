#include "session/exercise/game_state_exercise_prepare.h"

#include <stdexcept>

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/counters/hud_texts.h"
#include "session/environments/environment_manager.h"
#include "session/states/environment_switch.h"
#include "session/stats/current_workout.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

namespace {

/// Fails on its own, so that the error log has an exception to report while the class goes on.
engine::Routine RaiseTestException() {
  co_await engine::NextFrame();
  throw std::runtime_error("Test exception thrown!");
}

}  // namespace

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
    StartRoutine(RaiseTestException());
  }
}

engine::Routine GameStateExercisePrepare::Prepare() {
  co_await engine::Until([] {
    auto* environments = *EnvironmentSwitch::current;
    return environments && environments->IsReady();
  });
  std::string classId;
  std::string trainer;
  if (auto* current = *CurrentWorkout::instance; current && current->_workout) {
    classId = current->_workout->workoutId().Text();
    if (current->_workout->definition) trainer = current->_workout->definition->authorName;
  }
  const auto environment = EnvironmentName((*EnvironmentSwitch::current)->CurrentEnvironment());
  if (auto* room = *MultiplayerNetworkManager::instance; room && room->IsInRoom()) {
    Analytics::AnalyticsEventMultiplayerMatchStart start;
    start.classId = classId;
    start.numPlayers = room->GetPlayerCount();
    start.environment = environment;
    start.trainer = trainer;
    start.isHost = room->IsMasterClient();
    Analytics::AnalyticsManager::PostEvent("multiplayer_match_start", std::move(start));
    // A match starts for everyone at once: nothing the local player paused may hold it.
    Vorta::GlobalPauseController::FullUnPause();
  } else {
    Analytics::AnalyticsEventClassStart start;
    start.classId = classId;
    start.environment = environment;
    start.trainer = trainer;
    Analytics::AnalyticsManager::PostEvent("class_start", std::move(start));
  }
  for (const char* key : kGetReadyTexts) {
    if (auto* text = Global::Get<BigText>()) text->SetValue(key);
    co_await engine::Seconds(1);
  }
  co_await engine::While(Vorta::GlobalPauseController::IsPaused);
  EventHub::InvokeString("GameStateExercise");
}

}  // namespace Zentri

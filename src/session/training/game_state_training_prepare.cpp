/*
 * Sets up the player and the counters at once, then leaves the rest to Prepare, a coroutine that
 * waits for the environment, reports the playlist to analytics, counts the player in and raises
 * the event that enters training.
 */
#include "session/training/game_state_training_prepare.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/counters/hud_texts.h"
#include "session/environments/environment_manager.h"
#include "session/exercise/game_state_exercise_prepare.h"
#include "session/states/environment_switch.h"
#include "session/stats/current_workout.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

void GameStateTrainingPrepare::OnEnableGameState() {
  Vorta::PlayerHeightTracking::SetPlayerHeight();
  GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::Training;
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  ResetGlobalScore();
  StartRoutine(Prepare());
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::PreWorkout;
  // A player's pause carried over into this state would otherwise hold Prepare at its last wait.
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

engine::Routine GameStateTrainingPrepare::Prepare() {
  co_await engine::Until([] {
    auto* environments = *EnvironmentSwitch::current;
    return environments && environments->IsReady();
  });
  Analytics::AnalyticsEventPlaylistStart start;
  // Without a current workout the event is still posted, with its playlist fields left at their
  // defaults.
  if (auto* current = *CurrentWorkout::instance; current && current->_workout) {
    start.playlistId = current->_workout->workoutId().Text();
    start.numSongs =
        current->_workout->songs ? static_cast<int>(current->_workout->songs->size()) : 0;
  }
  // The wait above ended on a non-null switch and nothing has suspended since, so no test is
  // needed.
  start.environment = EnvironmentName((*EnvironmentSwitch::current)->CurrentEnvironment());
  Analytics::AnalyticsManager::PostEvent("playlist_start", std::move(start));
  for (const char* key : GameStateExercisePrepare::kGetReadyTexts) {
    if (auto* text = Global::Get<BigText>()) text->SetValue(key);
    co_await engine::Seconds(1);
  }
  // Training starts its clock as soon as it is entered, so a pause made during the texts is waited
  // out first.
  co_await engine::While(Vorta::GlobalPauseController::IsPaused);
  EventHub::InvokeString("GameStateTraining");
}

}  // namespace Zentri

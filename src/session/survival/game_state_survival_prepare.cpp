/*
 * Bridges the environment's loading and the run itself: entry does the immediate setup and starts
 * Prepare, a coroutine that waits, reports the start to analytics, shows the texts and then raises
 * the event that enters survival.
 */
#include "session/survival/game_state_survival_prepare.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/counters/hud_texts.h"
#include "session/environments/environment_manager.h"
#include "session/exercise/game_state_exercise_prepare.h"
#include "session/states/environment_switch.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

void GameStateSurvivalPrepare::OnEnableGameState() {
  Vorta::PlayerHeightTracking::SetPlayerHeight();
  GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::Survival;
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  StartRoutine(Prepare());
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::PreWorkout;
}

engine::Routine GameStateSurvivalPrepare::Prepare() {
  // A missing switch counts as not ready, so the wait covers both cases.
  co_await engine::Until([] {
    auto* environments = *EnvironmentSwitch::current;
    return environments && environments->IsReady();
  });
  Analytics::AnalyticsEventSurvivalStart start;
  // The wait has just ended on a non-null switch and nothing suspends in between, so the pointer
  // is used without another test.
  start.environment = EnvironmentName((*EnvironmentSwitch::current)->CurrentEnvironment());
  Analytics::AnalyticsManager::PostEvent("survival_start", std::move(start));
  for (const char* key : GameStateExercisePrepare::kGetReadyTexts) {
    // Looked up anew for each text; if it is missing, the text is skipped but its second still
    // passes.
    if (auto* text = Global::Get<BigText>()) text->SetValue(key);
    co_await engine::Seconds(1);
  }
  EventHub::InvokeString("GameStateSurvival");
}

}  // namespace Zentri

/*
 * Restart and replay both look up the current mode in ReplayActionsFor, post the matching event if
 * there is one, and let SwitchState enter the prepare state. In Workout mode the event also
 * carries details read from CurrentWorkout. They are read and posted before the switch, while the
 * run being left is still the current one.
 */
#include "ui/menu/ui_actions_button.h"

#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {

namespace {

using Mode = GlobalStateTracking::ExcerciseMode;

/// The class being played, by its workout; the running record's id when no workout is chosen.
std::string CurrentClassId() {
  const auto* current = *CurrentWorkout::instance;
  // Without a current workout the id is empty, and the event is still posted with it.
  if (!current) return {};
  if (current->_workout) return current->_workout->workoutId().Text();
  return current->_stateStats._workoutId;
}

float TimeElapsed() {
  const auto* current = *CurrentWorkout::instance;
  return current ? current->_stateStats._workoutDuration : 0;
}

}  // namespace

ReplayActions ReplayActionsFor(Mode mode) {
  switch (mode) {
    case Mode::Workout:
      return {"class_restarted", "class_replayed", "GameStateExercisePrepare"};
    case Mode::Survival:
      return {"survival_restarted", "survival_replayed", "GameStateSurvivalPrepare"};
    case Mode::Training:
      return {"playlist_restarted", "playlist_replayed", "GameStateTrainingPrepare"};
    default:
      // Callers take the empty strings to mean no event to post and no state to enter.
      return {};
  }
}

void UIActionsButton::RestartWorkout() {
  const Mode mode = *GlobalStateTracking::excerciseMode;
  const auto actions = ReplayActionsFor(mode);
  if (mode == Mode::Workout) {
    Analytics::AnalyticsEventClassRestarted restarted;
    restarted.classId = CurrentClassId();
    restarted.timeElapsed = TimeElapsed();
    Analytics::AnalyticsManager::PostEvent(actions.restartedEvent, std::move(restarted));
  } else if (!actions.restartedEvent.empty()) {
    Analytics::AnalyticsManager::PostEvent(actions.restartedEvent);
  }
  SwitchState();
  // The pause is lifted even in a mode without a prepare state, where SwitchState has done nothing
  // and the run simply goes on.
  Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
}

void UIActionsButton::ReplayWorkout() {
  const Mode mode = *GlobalStateTracking::excerciseMode;
  const auto actions = ReplayActionsFor(mode);
  if (mode == Mode::Workout) {
    Analytics::AnalyticsEventClassReplayed replayed;
    // A replay reports the class alone; unlike a restart it sends no elapsed time.
    replayed.classId = CurrentClassId();
    Analytics::AnalyticsManager::PostEvent(actions.replayedEvent, std::move(replayed));
  } else if (!actions.replayedEvent.empty()) {
    Analytics::AnalyticsManager::PostEvent(actions.replayedEvent);
  }
  SwitchState();
}

void UIActionsButton::SwitchState() {
  // Looks the mode up itself rather than taking it from the caller, so it also works when called
  // on its own.
  const auto state = ReplayActionsFor(*GlobalStateTracking::excerciseMode).prepareState;
  auto* machine = *GameStateManager::instance;
  if (state.empty() || !machine) return;
  machine->SwitchState(state);
}

}  // namespace Zentri

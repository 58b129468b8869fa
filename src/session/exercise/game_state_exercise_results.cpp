/*
 * Swaps the play area for the results panel on entry and back on exit. Entry also sets the shared
 * game phase to `PostWorkout`, a phase in which `InGameOnly` hides the children it governs.
 */
#include "session/exercise/game_state_exercise_results.h"

#include "core/constants/constants.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri {

void GameStateExerciseResults::OnEnableGameState() {
  if (auto* area = _gameArea.Get()) area->SetActive(false);
  if (auto* view = _resultsView.Get()) view->SetActive(true);
  Vorta::CameraRigLink::ShowLaser();
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::PostWorkout;
}

void GameStateExerciseResults::OnDisableGameState() {
  if (auto* area = _gameArea.Get()) area->SetActive(true);
  if (auto* view = _resultsView.Get()) view->SetActive(false);
  // The score is reset on leaving, not on entry, so the figures last as long as the panel is up.
  ResetGlobalScore();
}

}  // namespace Zentri

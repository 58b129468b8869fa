/*
 * Checks the global phase each frame and switches the content object on or off when its state no
 * longer matches.
 */
#include "session/hud/hud_visibility.h"

#include "core/constants/constants.h"

namespace Zentri {

void HudVisibility::Update() {
  auto* shown = content.Get();
  if (!shown) return;
  const auto phase = *GlobalStateTracking::globalState;
  const bool inSession = phase == GlobalStateTracking::GlobalStates::PreWorkout ||
                         phase == GlobalStateTracking::GlobalStates::Workout;
  // Touches the object only on a change, not every frame.
  if (shown->ActiveSelf() != inSession) shown->SetActive(inSession);
}

}  // namespace Zentri

#include "session/feedback/in_game_only.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"

namespace Zentri {

void InGameOnly::Update() {
  const auto phase = *GlobalStateTracking::globalState;
  const bool show = phase == GlobalStateTracking::GlobalStates::PreWorkout ||
                    phase == GlobalStateTracking::GlobalStates::Workout;
  for (auto* child : transform.Children()) {
    if (child->gameObject.ActiveSelf() != show) child->gameObject.SetActive(show);
  }
}

}  // namespace Zentri

// Two camera showcase states for trailers and store pictures: the display camera turns once
// around its vertical axis over `_duration` seconds.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "session/states/game_state.h"

namespace Zentri {

/// The yaw, in [0, 360), `t` seconds into a full turn of `duration` seconds from `startYaw`.
float TurnYaw(float startYaw, double t, double duration);

/// Turns the display camera once as soon as it is entered.
class GameStatePanorama : public GameState {
 public:
  engine::Ref<engine::GameObject> _displayCamera;
  float _duration = 5;

  void OnEnableGameState() override;
  engine::Routine Turn(float duration);
};

/// Turns or moves the display camera when its scene starts one of the routines.
class GameStatePlayAreaBrowse : public GameState {
 public:
  engine::Ref<engine::GameObject> _displayCamera;
  float _duration = 5;

  engine::Routine Turn(float duration);
  /// Waits one frame and moves nothing.
  engine::Routine Move(glm::vec3 floorPosition);
};

}  // namespace Zentri

/*
 * Turns a display camera through one full circle, with one routine shared by both states. Each
 * frame's yaw is computed from the starting yaw and the elapsed time, not added to the last yaw,
 * so rounding does not build up.
 */
#include "session/states/showcase_states.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Zentri {
namespace {

engine::Routine TurnCamera(engine::Ref<engine::GameObject> camera, float duration) {
  auto* start = camera.Get();
  if (!start) co_return;
  const float startYaw = start->transform.EulerAnglesWorld().y;
  double t = 0;
  while (t < duration) {
    t += engine::Time().deltaTime;
    // The camera is looked up again after every wait, because it may have been destroyed
    // meanwhile.
    auto* object = camera.Get();
    if (!object) co_return;
    auto euler = object->transform.EulerAnglesWorld();
    euler.y = TurnYaw(startYaw, t, duration);
    object->transform.SetRotation(engine::Euler(euler));
    co_await engine::NextFrame();
  }
}

}  // namespace

float TurnYaw(float startYaw, double t, double duration) {
  // The clamp makes a last frame that overshoots end exactly on the full turn.
  const double share = duration > 0 ? std::clamp(t / duration, 0.0, 1.0) : 1.0;
  // From 300 degrees, halfway through, 300 + 180 = 480 wraps to 120; a start of -90 gives 270.
  const double yaw = std::fmod(startYaw + 360.0 * share, 360.0);
  return static_cast<float>(yaw < 0 ? yaw + 360.0 : yaw);
}

void GameStatePanorama::OnEnableGameState() {
  StartRoutine(Turn(_duration));
}

engine::Routine GameStatePanorama::Turn(float duration) {
  return TurnCamera(_displayCamera, duration);
}

engine::Routine GameStatePlayAreaBrowse::Turn(float duration) {
  return TurnCamera(_displayCamera, duration);
}

engine::Routine GameStatePlayAreaBrowse::Move(glm::vec3) {
  co_await engine::NextFrame();
}

}  // namespace Zentri

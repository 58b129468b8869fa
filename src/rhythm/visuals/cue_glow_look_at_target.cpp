/*
 * Each frame, after the cue has moved, turns the halo away from its target and rescales it by
 * distance through HaloScale.
 */
#include "rhythm/visuals/cue_glow_look_at_target.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace Zentri::Kordo {

float HaloScale(float distance, float fullDistance, float goneDistance) {
  // With no span to shrink over, a hard step replaces the division by zero or a negative width.
  if (fullDistance <= goneDistance) return distance > goneDistance ? 1.0f : 0.0f;
  const float u = std::clamp((distance - goneDistance) / (fullDistance - goneDistance), 0.0f, 1.0f);
  // Smoothstep: with limits 2.0 and 0.8, a distance of 1.1 gives u = 0.25 and a scale of about
  // 0.16.
  return u * u * (3 - 2 * u);
}

void CueGlowLookAtTarget::Start() {
  if (lookAtTarget) return;
  if (auto* camera = engine::Camera::Main()) lookAtTarget = camera->gameObject;
}

void CueGlowLookAtTarget::LateUpdate() {
  auto* target = lookAtTarget.Get();
  if (!target) return;
  const glm::vec3 at = transform.Position();
  const glm::vec3 eye = target->transform.Position();
  // The eye mirrored through the halo, so looking at it means facing directly away.
  const glm::vec3 away = 2.0f * at - eye;
  if (glm::distance(away, at) > 1e-5f) transform.LookAt(away);
  // A halo folded away keeps a speck of size, so its transform stays invertible.
  const float scale = HaloScale(glm::distance(at, eye), fullDistance, goneDistance);
  transform.SetLocalScale(glm::vec3(std::max(scale, 1e-3f)));
}

}  // namespace Zentri::Kordo

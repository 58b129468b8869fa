#include "rhythm/visuals/cue_glow_look_at_target.h"

#include "engine/render/camera.h"

namespace Zentri::Kordo {

void CueGlowLookAtTarget::Start() {
  if (lookAtTarget) return;
  if (auto* camera = engine::Camera::Main()) lookAtTarget = camera->gameObject;
}

void CueGlowLookAtTarget::LateUpdate() {
  auto* target = lookAtTarget.Get();
  if (!target) return;
  const glm::vec3 at = transform.Position();
  const glm::vec3 away = 2.0f * at - target->transform.Position();
  if (glm::distance(away, at) > 1e-5f) transform.LookAt(away);
}

}  // namespace Zentri::Kordo

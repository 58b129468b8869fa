#include "rhythm/visuals/hint_glove.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri::Kordo {

void HintGlove::Awake() {
  if (auto* glove = transform.Find("GloveChild")) gloveChild_ = glove->gameObject;
  if (auto* swoosh = transform.Find("Swoosh")) {
    swoosh_ = swoosh->gameObject.GetComponent<engine::MeshRenderer>();
  }
  SetMask(0);
}

void HintGlove::SetMask(float value) {
  mask_ = value;
  if (auto* renderer = swoosh_.Get()) renderer->OwnMaterial().SetFloat("_Mask", value);
}

void HintGlove::Activate(bool enableGlove, bool enableSwoosh) {
  gameObject.SetActive(true);
  if (auto* glove = gloveChild_.Get()) glove->SetActive(enableGlove);
  if (enableGlove) {
    StartAnimation();
  } else {
    SetMask(enableSwoosh ? 1.0f : 0.0f);
  }
}

void HintGlove::Deactivate() {
  gameObject.SetActive(false);
}

void HintGlove::OnDisable() {
  _isRunning = false;
}

void HintGlove::StartAnimation() {
  if (_isRunning || !gameObject.ActiveInHierarchy()) return;
  _isRunning = true;
  routine_ = StartRoutine(Animate());
}

void HintGlove::StopAnimation() {
  if (!_isRunning) return;
  StopRoutine(routine_);
  _isRunning = false;
}

glm::vec3 HintGlove::PathPoint(float t) const {
  const float u = 1 - t;
  return u * u * pathStart + 2 * u * t * pathControl + t * t * pathEnd;
}

engine::Routine HintGlove::Animate() {
  double timer = 0;
  for (;;) {
    timer += engine::Time().deltaTime;
    const float t = engine::Evaluate(easeType, static_cast<float>(timer / animationTime));
    if (auto* glove = gloveChild_.Get()) {
      const glm::vec3 at = PathPoint(t);
      const glm::vec3 ahead =
          PathPoint(std::min(1.0f, t + 0.01f)) - PathPoint(std::max(0.0f, t - 0.01f));
      glove->transform.SetLocalPosition(at);
      if (glm::length(ahead) > 1e-6f) {
        const float roll = useRotationCurve ? rotationCurve.Evaluate(t) * 360.0f : 0.0f;
        glove->transform.LookAt(transform.TransformPoint(at + ahead));
        glove->transform.Rotate({0, 0, roll});
      }
    }
    SetMask(maskingCurve.Evaluate(t));
    if (timer >= animationTime) timer = 0;
    co_await engine::NextFrame();
  }
}

}  // namespace Zentri::Kordo

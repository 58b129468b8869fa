/*
 * Plays a looping punch hint: one routine moves the ghost glove along a spline, turns it to the
 * path's direction and reveals the swoosh in step with it. Awake finds the two children that the
 * other methods use, and each access copes with a missing one. _isRunning keeps a single routine
 * alive; it is cleared by StopAnimtion and by disabling the object.
 */
#include "rhythm/visuals/hint_glove.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri::Kordo {

void HintGlove::Awake() {
  if (auto* glove = transform.Find("GloveChild")) gloveChild_ = glove->gameObject;
  if (auto* maker = gameObject.GetComponentInChildren<HintMeshMaker>(true)) hintMeshMaker_ = *maker;
  SetMask(0);
}

void HintGlove::SetMask(float value) {
  if (auto* maker = hintMeshMaker_.Get()) maker->SetMask(value);
}

float HintGlove::Mask() const {
  auto* maker = hintMeshMaker_.Get();
  return maker ? maker->Mask() : 0.0f;
}

void HintGlove::Activate(bool enableGlove, bool enableSwoosh) {
  // Comes first because StartAnimation refuses to run while the object is inactive in the
  // hierarchy.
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
  // Deactivation ends the routine.
  _isRunning = false;
}

void HintGlove::StartAnimation() {
  if (_isRunning || !gameObject.ActiveInHierarchy()) return;
  _isRunning = true;
  routine_ = StartRoutine(Animate());
}

void HintGlove::StopAnimtion() {
  if (!_isRunning) return;
  StopRoutine(routine_);
  _isRunning = false;
}

void HintGlove::Update() {
  if (TEST_ANIMATION && !_isRunning) StartAnimation();
}

const BezierSpline& HintGlove::GetModifierSpline(bool meshSpline) const {
  auto* maker = hintMeshMaker_.Get();
  // Falls back to the glove's own spline when the mesh path is asked for but there is no maker.
  return meshSpline && maker ? maker->modifierSpline : modifierSpline;
}

engine::Routine HintGlove::Animate() {
  double timer = 0;
  for (;;) {
    timer += engine::Time().deltaTime;
    const float t = engine::Evaluate(easeType, static_cast<float>(timer / animationTime));
    const BezierSpline& path = GetModifierSpline(useMeshSpline);
    if (auto* glove = gloveChild_.Get()) {
      glove->transform.SetLocalPosition(path.GetPoint(t));
      const glm::vec3 along = transform.TransformDirection(path.GetDirection(t));
      // A zero direction gives no facing, so the glove keeps its last rotation.
      if (glm::length(along) > 1e-6f) {
        const glm::quat facing = engine::LookRotation(along, transform.Up());
        if (useRotationCurve) {
          const float roll = glm::radians(rotationCurve.Evaluate(t) * 360.0f);
          // The roll multiplies from the left because its axis is in world space. A curve value of
          // 0.25 rolls the glove by 90 degrees around its path.
          glove->transform.SetRotation(glm::angleAxis(roll, glm::normalize(along)) * facing);
        } else {
          glove->transform.SetRotation(facing);
        }
      }
    }
    SetMask(maskingCurve.Evaluate(t));
    // Checked after posing, so the end of the path is reached before the next pass starts from
    // zero.
    if (timer >= animationTime) timer = 0;
    co_await engine::NextFrame();
  }
}

}  // namespace Zentri::Kordo

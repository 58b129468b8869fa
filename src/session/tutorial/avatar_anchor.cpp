/*
 * Links the cues to the instructor: Update creates the avatar once its template and lock are
 * there, the trigger callbacks set or clear its target, and other code reaches the anchor through
 * the static instance.
 */
#include "session/tutorial/avatar_anchor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace Zentri::TutorialSystem {

// On false, `hips` is left untouched, so the caller's own value stands.
bool AvatarAnchor::AimPoint(glm::vec3& hips) {
  auto* anchor = *instance;
  if (!anchor || !anchor->isActive) return false;
  auto* controller = anchor->avatarController.Get();
  auto* target = controller ? controller->avatarHips.Get() : nullptr;
  if (!target) return false;
  hips = target->transform.Position();
  return true;
}

void AvatarAnchor::Start() {
  instance = this;
  if (!cueCollider) {
    if (auto* box = gameObject.GetComponent<engine::BoxCollider>()) cueCollider = *box;
  }
}

void AvatarAnchor::OnDestroy() {
  // Another anchor may have taken over the instance; only its current holder clears it.
  if (*instance == this) instance = nullptr;
}

void AvatarAnchor::Update() {
  // The collider follows isActive, so cues are caught only while the instructor is the target.
  if (auto* box = cueCollider.Get()) box->SetEnabled(isActive);
  if (!avatarInstance && avatarTemplate && avatarPositionLock) {
    auto& made =
        engine::World::Current().Instantiate(avatarTemplate, &avatarPositionLock->transform);
    made.transform.SetLocalPosition({-0.05f, 0, 0});
    avatarInstance = made;
    if (auto* controller = made.GetComponentInChildren<AvatarController>(true)) {
      avatarController = *controller;
    }
  }
  if (auto* made = avatarInstance.Get()) {
    made->transform.SetLocalEulerAngles(glm::vec3(0));
    if (auto* controller = avatarController.Get()) controller->useIK = enableIk;
  }
}

void AvatarAnchor::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject.CompareTag("Cue")) return;
  if (auto* controller = avatarController.Get()) controller->SetTarget(&other.gameObject);
}

void AvatarAnchor::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject.CompareTag("Cue")) return;
  if (auto* controller = avatarController.Get()) controller->SetTarget(nullptr);
}

}  // namespace Zentri::TutorialSystem

/*
 * Start looks up the object's animator once, and PlayAnim plays `styleExpand` on it, or does
 * nothing without one.
 */
#include "ui/menu/menu_appear_animation.h"

namespace Zentri {

void MenuAppearAnimationController::Start() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    currentPanelAnimator = engine::Ref<engine::Animator>(*animator);
  }
}

void MenuAppearAnimationController::PlayAnim() {
  if (auto* animator = currentPanelAnimator.Get()) animator->Play(styleExpand);
}

}  // namespace Zentri

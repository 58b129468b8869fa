#include "ui/menu/menu_appear_animation_controller.h"

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"

namespace Zentri {

void MenuAppearAnimationController::Start() {
  currentPanelAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void MenuAppearAnimationController::PlayAnim() {
  // A panel is often shown and asked to appear in the same frame, before it has started.
  if (!currentPanelAnimator.Get()) Start();
  auto* animator = currentPanelAnimator.Get();
  if (!animator) return;
  const auto* controller = animator->Controller();
  if (!controller || controller->FindState(styleExpand) < 0) {
    platform::Log::Error("{} has no animator state \"{}\" to appear with", gameObject.name,
                         styleExpand);
    return;
  }
  animator->Play(styleExpand);
}

}  // namespace Zentri

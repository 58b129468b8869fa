// Plays a panel's appearing on the animator of its object, for panels that show outside the
// menu's panel switch (the pause menu, the results after a class).
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Zentri {

class MenuAppearAnimationController : public engine::Component {
 public:
  /// The animator state that plays the appearing.
  std::string styleExpand = "Expand";
  engine::Ref<engine::Animator> currentPanelAnimator;

  void Start() override;
  /// Plays `styleExpand` from its start; nothing without an animator on this object.
  void PlayAnim();
};

}  // namespace Zentri

// Plays a panel's appearing animation (the state "Expand" of the animator on its object) when
// the panel asks for it.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zentri {

class MenuAppearAnimationController : public engine::Component {
 public:
  std::string styleExpand = "Expand";
  engine::Ref<engine::Animator> currentPanelAnimator;

  void PlayAnim();
  void Start() override;
};

}  // namespace Zentri

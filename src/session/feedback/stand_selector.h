// The floor stand under the player's feet: it shows which foot leads, and on every change of
// stance an arrow flashes and slides the way the feet should go. The arrow shows only before and
// during a workout.
#pragma once

#include <glm/glm.hpp>

#include "core/observables/observable_value.h"
#include "core/panels/child_switch.h"
#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "music/moves/move_action.h"

namespace Zentri {

class StandSelector : public engine::Component {
 public:
  /// Children named after the stances (`StanceName`).
  engine::Ref<ChildSwitch> _standSwitch;
  engine::Ref<ObservableValue<Stance>> _stance;
  float animationTime = 3;
  /// The arrow's alpha, and its progress from start to end, over the animation.
  engine::AnimationCurve flashEasing = engine::AnimationCurve::Linear(0, 1, 1, 0);
  engine::AnimationCurve tweenEasing = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::GameObject> arrowChild;
  engine::Ref<engine::MeshRenderer> arrowRend;
  glm::vec3 initTweenPos{0};
  glm::vec3 endingTweenPos{0};

  void UpdateStand();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine AnimateArrow();
  void ShowArrow(bool on);
  engine::RoutineId arrow_{};
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri

/*
 * Selects the stand for the current stance and runs the arrow animation beside it. `UpdateStand`
 * is called once from `Start` and then on each stance change; it restarts `AnimateArrow`, whose
 * handle is kept in `arrow_`. `Update` watches the global phase separately and hides the arrow
 * outside a workout.
 */
#include "session/feedback/stand_selector.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri {

void StandSelector::Start() {
  if (auto* stance = _stance.Get()) {
    listener_ = stance->_changedEvent.Add(*this, &StandSelector::UpdateStand);
  }
  if (auto* arrow = transform.Find("ArrowChild")) {
    arrowChild = arrow->gameObject;
    if (auto* renderer = arrow->gameObject.GetComponent<engine::MeshRenderer>())
      arrowRend = *renderer;
    // The resting position has to be read before `UpdateStand` starts the animation, which moves
    // the arrow away from it.
    initTweenPos = arrow->LocalPosition();
  }
  ShowArrow(false);
  UpdateStand();
}

void StandSelector::OnDestroy() {
  if (auto* stance = _stance.Get()) stance->_changedEvent.Remove(listener_);
}

void StandSelector::ShowArrow(bool on) {
  if (auto* arrow = arrowChild.Get()) arrow->SetActive(on);
}

void StandSelector::UpdateStand() {
  auto* stance = _stance.Get();
  // The stand is chosen by child name, so the children must be named exactly as `StanceName`
  // spells them.
  if (auto* stand = _standSwitch.Get(); stand && stance) stand->Select(StanceName(stance->value()));
  // Two animations would both write the arrow's position and colour, so a running one is stopped
  // first.
  StopRoutine(arrow_);
  // A stance reset while the play area is put away moves the stand only.
  if (!gameObject.ActiveInHierarchy()) return;
  arrow_ = StartRoutine(AnimateArrow());
}

engine::Routine StandSelector::AnimateArrow() {
  ShowArrow(true);
  double timer = 0;
  while (timer < animationTime) {
    timer += engine::Time().deltaTime;
    // Both curves are read at the share of time passed: with the defaults, 1.5 s of 3 gives alpha
    // 0.5 and the midpoint of the path. The last step can land slightly above 1, as the share is
    // not capped.
    const float share = static_cast<float>(timer / animationTime);
    if (auto* renderer = arrowRend.Get()) {
      auto& material = renderer->OwnMaterial();
      glm::vec4 colour = material.GetColor("_Color");
      colour.a = flashEasing.Evaluate(share);
      material.SetColor("_Color", colour);
    }
    if (auto* arrow = arrowChild.Get()) {
      arrow->transform.SetLocalPosition(
          glm::mix(initTweenPos, endingTweenPos, tweenEasing.Evaluate(share)));
    }
    co_await engine::NextFrame();
  }
  ShowArrow(false);
}

void StandSelector::Update() {
  const auto phase = *GlobalStateTracking::globalState;
  if (phase != GlobalStateTracking::GlobalStates::PreWorkout &&
      phase != GlobalStateTracking::GlobalStates::Workout) {
    // The routine turns the arrow on only at its start, so an arrow hidden here stays hidden while
    // that animation runs on.
    ShowArrow(false);
  }
}

}  // namespace Zentri

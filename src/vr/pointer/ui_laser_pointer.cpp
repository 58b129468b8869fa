/*
 * Each laser updates itself every frame and shares the pointer module with the other hand's. The
 * laser whose hand is the module's active controller writes the ray transform and draws its beam;
 * the other hides its beam and watches for its own trigger. The beam's length comes from a physics
 * cast, refined by the hover list that UIRaycaster keeps from its last raycast.
 */
#include "vr/pointer/ui_laser_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/log/log.h"
#include "vr/input/input_controller.h"
#include "vr/platform/vr_host.h"
#include "vr/pointer/beam_cast.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/pointer/ui_raycaster.h"

namespace Vorta {

// Undoing the grip leaves the offset from hand to aim: unrotated, a grip at (1, 1, 0) and an aim
// at (1, 1, 0.1) give (0, 0, 0.1).
platform::Pose AimInHand(const platform::Pose& grip, const platform::Pose& aim) {
  return platform::Inverse(grip) * aim;
}

void UILaserPointer::FollowAim() {
  const auto* runtime = VrHost::Current();
  if (!runtime || (controller != Device::LHand && controller != Device::RHand)) return;
  const auto& hand = runtime->Frame().Controller(
      controller == Device::LHand ? platform::VrHand::Left : platform::VrHand::Right);
  const platform::Pose local = AimInHand(hand.grip, hand.aim);
  transform.SetLocalPositionAndRotation(local.position, local.rotation);
}

void UILaserPointer::Update() {
  auto* module = *CPUIInputModule::instance;
  if (!module) return;
  // Done before the active hand is checked, so an idle laser is already aimed when its trigger
  // takes the pointer over.
  FollowAim();
  auto* beam = laserBeamTransform.Get();
  if (controller != module->activeController) {
    if (beam) beam->gameObject.SetActive(false);
    auto* input = *InputController::instance;
    if (input && input->GetDown(MappedButton::Trigger, controller)) {
      module->rayTransform = transform;
      module->activeController = controller;
      platform::Log::Info("Controller changover");
    }
    // A takeover ends here too: the new hand's beam is switched on at its next update, when it
    // finds itself the active controller.
    return;
  }
  if (beam) beam->gameObject.SetActive(true);
  module->rayTransform = transform;
  myRay = {transform.Position(), transform.Forward()};
  if (!beam || !laserBeamDot) return;
  const float length = BeamLength();
  glm::vec3 scale = beam->LocalScale();
  scale.z = length;
  beam->SetLocalScale(scale);
  // The dot marks where the beam stops; with nothing to stop on there is no end to mark.
  laserBeamDot->SetActive(length < kMaxLength);
  // The offset is in the beam's parent space, so it fits the dot only while both share that
  // parent.
  if (laserBeamDot->transform.Parent() == beam->Parent()) {
    laserBeamDot->transform.SetLocalPosition(beam->LocalPosition() + glm::vec3(0, 0, length));
  }
}

float UILaserPointer::BeamLength() const {
  const auto hit = CastBeam(myRay.origin, myRay.direction, kMaxLength);
  if (!hit) return kMaxLength;
  const float distance = hit->distance;
  auto* caster = hit->object->GetComponent<UIRaycaster>();
  // Anything but an enabled canvas with a UIRaycaster is solid and stops the beam at the hit.
  if (!caster || !caster->GetCanvas() || !caster->GetCanvas()->IsEnabled()) return distance;
  for (const auto& hovered : caster->lastHovered) {
    const auto* graphic = hovered ? hovered->GetComponent<engine::Graphic>() : nullptr;
    // Depth -1 marks a graphic that is not drawn, which UIRaycaster skips as well; one drawn
    // graphic in the hover list is enough to stop the beam.
    if (graphic && graphic->Depth() != -1) return distance;
  }
  return kMaxLength;
}

}  // namespace Vorta

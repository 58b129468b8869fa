/*
 * Copies the runtime's current frame onto the rig. `Awake` fills in the parts that were not set,
 * enabling registers `Track` with the world, and disabling takes it out again by the stored id.
 * While there is no runtime, `Track` returns early and the parts and tracking flags keep their
 * last values.
 */
#include "vr/rig/rig_tracking.h"

#include <algorithm>

#include "core/tools/objects.h"
#include "engine/physics/physics_world.h"
#include "vr/platform/vr_host.h"

namespace Vorta {
namespace {

// After the VR host has taken the runtime's notifications.
constexpr int kTrackingOrder = 10;

void Place(const engine::Ref<engine::Transform>& target, const platform::Pose& pose) {
  if (auto* t = target.Get()) t->SetLocalPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace

engine::Frustum ViewsFrustum(const platform::VrFrame& frame) {
  const auto views = frame.Views();
  if (views.empty()) return {};
  engine::Frustum out{views[0].fieldOfView.angleLeft, views[0].fieldOfView.angleRight,
                      views[0].fieldOfView.angleUp, views[0].fieldOfView.angleDown};
  for (const auto& view : views.subspan(1)) {
    // The angles are signed, with left and down as the lower ends: horizontal ranges of -0.9..0.7
    // and -0.7..0.9 join to -0.9..0.9.
    out.angleLeft = std::min(out.angleLeft, view.fieldOfView.angleLeft);
    out.angleRight = std::max(out.angleRight, view.fieldOfView.angleRight);
    out.angleUp = std::max(out.angleUp, view.fieldOfView.angleUp);
    out.angleDown = std::min(out.angleDown, view.fieldOfView.angleDown);
  }
  return out;
}

void RigTracking::Awake() {
  auto find = [this](const char* name) -> engine::Transform* {
    auto* found = ::Tools::Objects::FindChild(gameObject, name, true);
    return found ? &found->transform : nullptr;
  };
  if (!head) head = find("CenterEyeAnchor");
  if (!leftHand) leftHand = find("LeftHandAnchor");
  if (!rightHand) rightHand = find("RightHandAnchor");
}

void RigTracking::OnEnable() {
  system_ = engine::World::Current().AddSystem(engine::Phase::Input, kTrackingOrder,
                                               [ref = engine::Ref<RigTracking>(this)] {
                                                 // The system holds a Ref instead of `this`, so a
                                                 // call after the component is gone finds null and
                                                 // does nothing.
                                                 if (auto* self = ref.Get()) self->Track();
                                               });
}

void RigTracking::OnDisable() {
  engine::World::Current().RemoveSystem(system_);
}

void RigTracking::Track() {
  const auto* runtime = VrHost::Current();
  if (!runtime) return;
  const platform::VrFrame& frame = runtime->Frame();
  Place(head, frame.head);
  for (const auto hand : {platform::VrHand::Left, platform::VrHand::Right}) {
    const auto& controller = frame.Controller(hand);
    const auto& anchor = hand == platform::VrHand::Left ? leftHand : rightHand;
    Place(anchor, controller.grip);
    const bool tracked = controller.connected && controller.tracked;
    bool& before = tracked_[static_cast<int>(hand)];
    // Runs after `Place`, so physics hears of the jump with the anchor already at its new pose.
    // The flags start as true, so a hand tracked from the first frame on causes no call.
    if (tracked && !before && anchor) engine::Physics().Teleported(anchor->gameObject);
    before = tracked;
  }
  if (head) {
    if (auto* camera = head->gameObject.GetComponent<engine::Camera>()) {
      camera->frustum = ViewsFrustum(frame);
    }
  }
}

}  // namespace Vorta

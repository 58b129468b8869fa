/*
 * Buzzes one hand's controller, either from the per-frame trigger check or when another caller
 * asks. Both paths turn the component's hand into a device first and do nothing if that gives
 * none.
 */
#include "vr/input/controller_motion_tracker.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "vr/input/input_controller.h"

namespace Vorta {
namespace {

Device DeviceOf(ControllerMotionTracker::Hand hand) {
  switch (hand) {
    case ControllerMotionTracker::Hand::Left:
      return Device::LHand;
    case ControllerMotionTracker::Hand::Right:
      return Device::RHand;
    // Both lands here too, so a tracker set to it stays silent instead of buzzing two hands.
    default:
      return Device::None;
  }
}

}  // namespace

void ControllerMotionTracker::Start() {
  auto* constants = *Zentri::Constants::instance;
  if (!constants || !constants->hidegloves) return;
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void ControllerMotionTracker::Update() {
  auto* input = *InputController::instance;
  const Device device = DeviceOf(_hand);
  if (!input || device == Device::None) return;
  if (input->GetDown(MappedButton::Trigger, device)) {
    if (auto* backEnd = input->inputDevice.Get()) backEnd->TriggerHapticPulse(device, 0.05f, 1);
  }
}

void ControllerMotionTracker::TriggerHapticPulse() {
  auto* constants = *Zentri::Constants::instance;
  // Only the requested pulse is muted for the test avatar; the shorter one in Update does not look
  // at this setting.
  if (constants && constants->testAvatar) return;
  auto* input = *InputController::instance;
  const Device device = DeviceOf(_hand);
  if (!input || !input->inputDevice || device == Device::None) return;
  input->inputDevice->TriggerHapticPulse(device, 0.1f, 1);
}

}  // namespace Vorta

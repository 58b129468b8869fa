#include "vr/pointer/button_vr.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vr/vr_runtime.h"
#include "vr/events/global_events.h"
#include "vr/platform/vr_host.h"

namespace Vorta {

namespace {

bool IsController(const engine::Collider& other) {
  return other.gameObject.CompareTag(ButtonVr::kRightControllerTag) ||
         other.gameObject.CompareTag(ButtonVr::kLeftControllerTag);
}

}  // namespace

bool TrackedController::TriggerReleasedThisFrame() const {
  const auto* runtime = VrHost::Current();
  if (!runtime) return false;
  const auto device =
      hand == platform::VrHand::Left ? platform::VrDevice::LHand : platform::VrDevice::RHand;
  return runtime->WentUp(platform::VrButton::PrimaryIndexTrigger, device);
}

void ButtonVr::Awake() {
  _originalScale = transform.LocalScale();
}

void ButtonVr::OnDisable() {
  Show(false);
}

void ButtonVr::OnTriggerEnter(engine::Collider& other) {
  if (IsController(other)) Show(true);
}

void ButtonVr::OnTriggerStay(engine::Collider& other) {
  if (!IsController(other)) return;
  const auto* controller = other.gameObject.GetComponentInChildren<TrackedController>();
  if (!controller || !controller->TriggerReleasedThisFrame()) return;
  if (auto* events = engine::World::Current().FindObjectOfType<Zentri::GlobalEvents>(true)) {
    events->HandleExitButton();
  }
}

void ButtonVr::OnTriggerExit(engine::Collider& /*other*/) {
  Show(false);
}

void ButtonVr::Show(bool selected) {
  if (auto* renderer = _renderer.Get(); renderer && renderer->material) {
    renderer->material->SetColor("_Color", selected ? selectedColour : normalColour);
  }
  transform.SetLocalScale(selected ? _originalScale * _enteredScale : _originalScale);
}

}  // namespace Vorta

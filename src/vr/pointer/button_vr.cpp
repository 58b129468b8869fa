/*
 * Keeps a bit for each hand whose controller is inside the button and shows a touch by colour and
 * size. A press is the release of the trigger while its controller stays inside, and it goes to
 * GlobalEvents. The same bits answer Touched, which CPUIInputModule asks before it lets a trigger
 * pull press something through the laser.
 */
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

// Each hand gets its own bit, so one number can hold both; a hand with value 1 gives 1u << 1 = 2.
unsigned HandBit(platform::VrHand hand) {
  return 1u << static_cast<unsigned>(hand);
}

// A collider without the left tag counts as the right hand, so callers check IsController first.
unsigned HandBit(const engine::Collider& other) {
  return HandBit(other.gameObject.CompareTag(ButtonVr::kLeftControllerTag)
                     ? platform::VrHand::Left
                     : platform::VrHand::Right);
}

}  // namespace

bool TrackedController::TriggerReleasedThisFrame() const {
  const auto* runtime = VrHost::Current();
  if (!runtime) return false;
  const auto device =
      hand == platform::VrHand::Left ? platform::VrDevice::LHand : platform::VrDevice::RHand;
  return runtime->WentUp(platform::VrButton::PrimaryIndexTrigger, device);
}

bool ButtonVr::Touched(platform::VrHand hand) {
  for (const auto* button : engine::World::Current().FindObjectsOfType<ButtonVr>()) {
    if (button->touching_ & HandBit(hand)) return true;
  }
  return false;
}

void ButtonVr::Awake() {
  _originalScale = transform.LocalScale();
}

// Forgets the touching hands, so that a button enabled again does not start with an old touch.
void ButtonVr::OnDisable() {
  touching_ = 0;
  Show(false);
}

void ButtonVr::OnTriggerEnter(engine::Collider& other) {
  if (!IsController(other)) return;
  touching_ |= HandBit(other);
  Show(true);
}

void ButtonVr::OnTriggerStay(engine::Collider& other) {
  if (!IsController(other)) return;
  const auto* controller = other.gameObject.GetComponentInChildren<TrackedController>();
  // The release shows for a single frame, so one pull of the trigger gives one press however long
  // the controller stays inside.
  if (!controller || !controller->TriggerReleasedThisFrame()) return;
  if (auto* events = engine::World::Current().FindObjectOfType<Zentri::GlobalEvents>(true)) {
    events->HandleExitButton();
  }
}

void ButtonVr::OnTriggerExit(engine::Collider& other) {
  if (IsController(other)) touching_ &= ~HandBit(other);
  Show(false);
}

// Scales from the size stored in Awake, not from the current one, so repeated touches do not add
// up: 1 becomes 1.2 and then 1 again. Without a renderer or material the size alone shows the
// touch.
void ButtonVr::Show(bool selected) {
  if (auto* renderer = _renderer.Get(); renderer && renderer->material) {
    renderer->material->SetColor("_Color", selected ? selectedColour : normalColour);
  }
  transform.SetLocalScale(selected ? _originalScale * _enteredScale : _originalScale);
}

}  // namespace Vorta

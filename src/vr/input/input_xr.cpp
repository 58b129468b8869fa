/*
 * Turns the two analog triggers into button-like flags and answers queries from those flags and
 * the named buttons. Start launches two independent routines: one installs the device, the other
 * runs EndOfFramePass, where ReadTrigger updates the flags. Query then picks the flag for the kind
 * asked and joins it with the named button's own state. The flags persist between passes, so a
 * pass must run once per frame for an edge to last one frame.
 */
#include "vr/input/input_xr.h"

#include "platform/log/log.h"
#include "vr/input/input_controller.h"

namespace Vorta {
namespace {

constexpr float kTriggerThreshold = 0.75f;

// One trigger's edges from its axis; a value of exactly the threshold changes nothing.
void ReadTrigger(float value, bool& pressed, bool& released, bool& held) {
  // Both edges are cleared on each pass, so an edge lives until the next one. Starting released,
  // readings of 0.8, 0.8 and 0.5 give pressed, no edge, then released.
  pressed = released = false;
  if (held && value < kTriggerThreshold) {
    released = true;
    held = false;
  } else if (!held && value > kTriggerThreshold) {
    pressed = true;
    held = true;
  }
}

}  // namespace

std::vector<std::string> InputXR::DefaultInputList() {
  std::vector<std::string> names{"Fire1", "Fire2"};
  for (int i = 0; i < 18; ++i) names.push_back("Vorta_Button" + std::to_string(i));
  return names;
}

bool InputXR::Named(Kind kind, const std::string& name) const {
  const NamedInput* input = *namedInput;
  if (!input) return false;
  switch (kind) {
    case Kind::Down:
      return input->GetButtonDown(name);
    case Kind::Up:
      return input->GetButtonUp(name);
    case Kind::Held:
      return input->GetButton(name);
  }
  return false;
}

bool InputXR::Query(Kind kind, Button virtualMask, Device controllerMask) const {
  // Primary is the right hand's trigger and secondary the left's, as the cases below pair them.
  const bool primary = kind == Kind::Down ? primaryIndexPressed
                       : kind == Kind::Up ? primaryIndexReleased
                                          : primaryIndexState;
  const bool secondary = kind == Kind::Down ? secondaryIndexPressed
                         : kind == Kind::Up ? secondaryIndexReleased
                                            : secondaryIndexState;
  const bool back = virtualMask == Button::Back;
  if (!back && virtualMask != Button::PrimaryIndexTrigger) return false;
  switch (controllerMask) {
    case Device::LHand:
      // buttonA counts as the trigger of either hand. The sources are joined without a common
      // state, so pressing buttonA while the analog trigger is already held reports another press.
      return back ? Named(kind, buttonLBack) : secondary || Named(kind, buttonA);
    case Device::RHand:
      return back ? Named(kind, buttonRBack) : primary || Named(kind, buttonA);
    case Device::Hand:
    case Device::Active:
      return back ? Named(kind, buttonRBack) || Named(kind, buttonLBack)
                  : primary || secondary || Named(kind, buttonA);
    default:
      return false;
  }
}

bool InputXR::GetDown(Button virtualMask, Device controllerMask) {
  return Query(Kind::Down, virtualMask, controllerMask);
}

bool InputXR::GetUp(Button virtualMask, Device controllerMask) {
  return Query(Kind::Up, virtualMask, controllerMask);
}

bool InputXR::Get(Button virtualMask, Device controllerMask) {
  return Query(Kind::Held, virtualMask, controllerMask);
}

void InputXR::Start() {
  StartRoutine(InstallWhenReady());
  StartRoutine(ReadEachFrame());
}

engine::Routine InputXR::InstallWhenReady() {
  // The controller may not exist yet when Start runs, so installing waits for it.
  co_await engine::Until([] { return *InputController::instance != nullptr; });
  Install();
}

engine::Routine InputXR::ReadEachFrame() {
  for (;;) {
    co_await engine::EndOfFrame();
    EndOfFramePass();
  }
}

void InputXR::EndOfFramePass() {
  const NamedInput* input = *namedInput;
  for (const auto& name : inputlist) {
    if (input && input->GetButtonDown(name)) platform::Log::Info("{}", name);
  }
  // Without named input the axis counts as 0, so a trigger that was held gets its released edge
  // instead of staying held.
  const float primaryValue = input ? input->GetAxis("Vorta_PrimaryIndexTrigger") : 0;
  const float secondaryValue = input ? input->GetAxis("Vorta_SecondaryIndexTrigger") : 0;
  ReadTrigger(primaryValue, primaryIndexPressed, primaryIndexReleased, primaryIndexState);
  ReadTrigger(secondaryValue, secondaryIndexPressed, secondaryIndexReleased, secondaryIndexState);
}

}  // namespace Vorta

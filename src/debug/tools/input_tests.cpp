/*
 * Shows controller input as it is read each frame: one component mirrors a held button in a
 * toggle, the other reports named inputs as they go down. Both look up their input source anew on
 * every read, so a source that appears late is picked up without a restart.
 */
#include "debug/tools/input_tests.h"

#include <fmt/format.h>

#include "engine/ui/base_input.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/log/log.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_xr.h"

namespace Zentri::Robot {

const char* MappedButtonName(Vorta::MappedButton button) {
  // Without a `default`, compilers can warn when an enumerator has no name here; a value outside
  // the enumeration gets "?".
  switch (button) {
    case Vorta::MappedButton::Trigger:
      return "Trigger";
    case Vorta::MappedButton::Back:
      return "Back";
    case Vorta::MappedButton::Grip:
      return "Grip";
  }
  return "?";
}

void InputButtonTest::Start() {
  if (auto* caption = label.Get()) {
    caption->SetText(fmt::format("{}:{}", MappedButtonName(controllerButton),
                                 Vorta::DeviceName(controllerDevice)));
  }
}

void InputButtonTest::Update() {
  auto* onOff = toggle.Get();
  if (!onOff) return;
  const auto* input = *Vorta::InputController::instance;
  // With no controller input the button counts as released, which turns the toggle off.
  const bool held = input && input->Get(controllerButton, controllerDevice);
  // Set without notifying, so that mirroring the button does not run the toggle's listeners as a
  // press would.
  if (onOff->IsOn() != held) onOff->SetIsOnWithoutNotify(held);
}

std::vector<std::string> InputXRMapTest::DefaultButtons() {
  std::vector<std::string> names = {"TriggerLeft",  "TriggerRight",  "Fire1",  "Fire2", "Fire3",
                                    "Fire4",        "Aux1",          "Aux2",   "Aux3",  "Aux4",
                                    "ShoulderLeft", "ShoulderRight", "Submit", "Cancel"};
  // Adds `Vorta_Button0` to `Vorta_Button17`, which makes 14 + 18 + 2 = 34 names in all.
  for (int i = 0; i < 18; ++i) names.push_back(fmt::format("Vorta_Button{}", i));
  names.emplace_back("Vorta_PrimaryIndexTrigger");
  names.emplace_back("Vorta_SecondaryIndexTigger");
  return names;
}

bool InputXRMapTest::ButtonDown(const std::string& name) {
  // The fallback is used only when there is no named input at all, not when a single name is up or
  // unknown there.
  if (const auto* named = *Vorta::InputXR::namedInput) return named->GetButtonDown(name);
  return engine::BaseInput().GetButtonDown(name);
}

void InputXRMapTest::Update() {
  for (const auto& name : buttons) {
    if (!ButtonDown(name)) continue;
    const auto line = fmt::format("ButtonDown({})", name);
    platform::Log::Info("{}", line);
    // When several inputs go down in one frame, each is logged but the text keeps the last in list
    // order.
    if (auto* shown = lastDown.Get()) shown->SetText(line);
  }
}

}  // namespace Zentri::Robot

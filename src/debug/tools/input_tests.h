// Panels for trying the controllers: a switch per button and hand that is on while the button
// is held, and a log line for every named input that goes down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "vr/input/input_types.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Zentri::Robot {

/// "Trigger", "Back" or "Grip".
const char* MappedButtonName(Vorta::MappedButton button);

class InputButtonTest : public engine::Component {
 public:
  Vorta::MappedButton controllerButton = Vorta::MappedButton::Trigger;
  Vorta::Device controllerDevice = Vorta::Device::RHand;
  engine::Ref<engine::Toggle> toggle;
  /// The switch's caption: the button and the hand, as "Trigger:RHand".
  engine::Ref<engine::Text> label;

  void Start() override;
  void Update() override;
};

class InputXRMapTest : public engine::Component {
 public:
  /// The named inputs watched, in the order they are checked.
  static std::vector<std::string> DefaultButtons();

  std::vector<std::string> buttons = DefaultButtons();
  /// Shows the last input that went down, when set.
  engine::Ref<engine::Text> lastDown;

  /// Whether the named input went down this frame: from the run's named controls when it has
  /// them, else from the keyboard's navigation buttons.
  static bool ButtonDown(const std::string& name);

  void Update() override;
};

}  // namespace Zentri::Robot

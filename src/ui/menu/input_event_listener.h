// Relays one controller button to the scene: while enabled, a press of `inputFlag` raises
// `OnInputEvent` and, when `eventHubName` is set, posts that name on the event hub. A button held
// over many frames counts as one press.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vr/input/input_types.h"

namespace Zentri {

class InputEventListener : public engine::Component {
 public:
  Vorta::MappedButton inputFlag = Vorta::MappedButton::Back;
  std::string eventHubName;
  engine::Event<> OnInputEvent;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandleInput();

  engine::ListenerId listener_ = 0;
  bool held_ = false;
  bool heldThisFrame_ = false;
};

}  // namespace Zentri

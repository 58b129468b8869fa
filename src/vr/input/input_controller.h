// The device-neutral front of the hand controllers. Queries go to the installed back end; once a
// frame it polls eleven buttons into a word and raises `_InputEvent` while any is held, and once
// more on the first frame with none held, so listeners see both presses and the final release.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "vr/input/input_device.h"
#include "vr/input/input_types.h"

namespace Vorta {

class InputController : public engine::Component {
 public:
  /// Set when the component is created; nothing clears it but the end of the world.
  static inline engine::Static<InputController*> instance;

  /// The buttons held in this frame's poll; non-zero only while `_InputEvent` runs.
  std::uint64_t inputFlag = 0;
  /// The word of the last frame that raised the event.
  std::uint64_t lastInputFlag = 0;
  engine::Event<> _InputEvent;
  /// The installed back end; written by the back ends themselves.
  engine::Ref<InputDevice> inputDevice;

  /// False (or zero) when no back end is installed.
  bool Get(MappedButton virtualMask, Device controllerMask) const;
  bool GetDown(MappedButton virtualMask, Device controllerMask) const;
  bool GetUp(MappedButton virtualMask, Device controllerMask) const;
  glm::vec2 Get(Axis2D virtualMask, Device controllerMask) const;

  /// For `_InputEvent` listeners: a back end is installed and this frame's word has the button.
  bool isPressed(MappedButton flag) const;

  /// Adds the button to this frame's word when it is held on either hand.
  void CheckButtonState(MappedButton button);
  void CheckButtonState(Button button);

  void Awake() override;
  void Update() override;
};

}  // namespace Vorta

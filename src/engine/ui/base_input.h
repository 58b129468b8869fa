// What input modules read: the mouse, the keyboard's navigation axes and buttons, and typed text.
// By default it reads the window's input state; tests and the headset's pointer stand in for it
// by overriding these.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/window/input_state.h"

namespace engine {

class BaseInput {
 public:
  virtual ~BaseInput() = default;

  /// The input state the window fills each frame; none reads as no mouse and no keys.
  static void SetState(const platform::InputState* state);
  static const platform::InputState* State();

  virtual bool MousePresent() const;
  /// In screen pixels, origin bottom-left.
  virtual glm::vec2 MousePosition() const;
  virtual glm::vec2 MouseScrollDelta() const;
  virtual bool GetMouseButton(int button) const;
  virtual bool GetMouseButtonDown(int button) const;
  virtual bool GetMouseButtonUp(int button) const;
  /// "Horizontal" (left and right arrows) and "Vertical" (up and down arrows): -1, 0 or 1.
  virtual float GetAxisRaw(std::string_view axis) const;
  /// The axes, and "Submit" (Enter, Space) and "Cancel" (Escape), going down this frame.
  virtual bool GetButtonDown(std::string_view button) const;
  virtual bool GetKeyDown(platform::Key key) const;
  virtual bool GetKey(platform::Key key) const;
  /// UTF-8 typed this frame.
  virtual std::string TypedText() const;
};

}  // namespace engine

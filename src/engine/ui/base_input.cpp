/*
 * Answers each query from one shared pointer to the window's input state, which SetState replaces.
 * While it is null, the queries return zero, false or empty text.
 */
#include "engine/ui/base_input.h"

#include "engine/core/statics.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Borrowed, not owned: the state must outlive its use here, or be replaced through SetState first.
Static<const platform::InputState*> state(nullptr);

using platform::Key;
}  // namespace

void BaseInput::SetState(const platform::InputState* input) {
  state = input;
}

const platform::InputState* BaseInput::State() {
  return *state;
}

bool BaseInput::MousePresent() const {
  return *state != nullptr;
}

glm::vec2 BaseInput::MousePosition() const {
  if (!*state) return glm::vec2(0);
  const glm::vec2 window = (*state)->mousePosition;
  // Window y grows downwards and screen y upwards. On a screen 720 high, window y 20 becomes 700.
  return {window.x, Canvas::ScreenSize().y - window.y};
}

glm::vec2 BaseInput::MouseScrollDelta() const {
  return *state ? (*state)->wheel : glm::vec2(0);
}

bool BaseInput::GetMouseButton(int button) const {
  // The null and range tests come before the lookup, so an unknown button number reads as not
  // held.
  return *state && button >= 0 && button < 3 && (*state)->mouseHeld[button];
}

bool BaseInput::GetMouseButtonDown(int button) const {
  return *state && button >= 0 && button < 3 && (*state)->mousePressed[button];
}

bool BaseInput::GetMouseButtonUp(int button) const {
  return *state && button >= 0 && button < 3 && (*state)->mouseReleased[button];
}

float BaseInput::GetAxisRaw(std::string_view axis) const {
  if (!*state) return 0;
  const auto& s = **state;
  if (axis == "Horizontal") {
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(s.Held(Key::Right) - s.Held(Key::Left));
  }
  if (axis == "Vertical") {
    return static_cast<float>(s.Held(Key::Up) - s.Held(Key::Down));
  }
  return 0;
}

bool BaseInput::GetButtonDown(std::string_view button) const {
  if (!*state) return false;
  const auto& s = **state;
  if (button == "Horizontal") {
    // True for either direction; GetAxisRaw tells which one is held.
    return s.Pressed(Key::Left) || s.Pressed(Key::Right);
  }
  if (button == "Vertical") {
    return s.Pressed(Key::Up) || s.Pressed(Key::Down);
  }
  if (button == "Submit") return s.Pressed(Key::Enter) || s.Pressed(Key::Space);
  if (button == "Cancel") return s.Pressed(Key::Escape);
  return false;
}

bool BaseInput::GetKeyDown(Key key) const {
  return *state && (*state)->Pressed(key);
}

bool BaseInput::GetKey(Key key) const {
  return *state && (*state)->Held(key);
}

std::string BaseInput::TypedText() const {
  return *state ? (*state)->text : std::string();
}

}  // namespace engine

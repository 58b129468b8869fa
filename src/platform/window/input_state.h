// What the keyboard and mouse did since the last frame, as the window reports it. The desktop
// stand-in for a headset and the editors read this; nothing else touches raw devices.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include <glm/glm.hpp>

namespace platform {

enum class Key : int {
  Unknown = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Escape,
  Space,
  Enter,
  Backspace,
  Tab,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Semicolon,
  Apostrophe,
  Comma,
  Period,
  Slash,
  Backslash,
  Grave,
  Count
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

struct InputState {
  static constexpr int kKeys = static_cast<int>(Key::Count);

  std::bitset<kKeys> held;
  std::bitset<kKeys> pressed;   // went down since the last frame
  std::bitset<kKeys> released;  // went up since the last frame
  std::array<bool, 3> mouseHeld{};
  std::array<bool, 3> mousePressed{};
  std::array<bool, 3> mouseReleased{};
  glm::vec2 mousePosition{0};  // pixels from the window's top-left corner
  glm::vec2 mouseDelta{0};
  glm::vec2 wheel{0};  // notches; y up is positive
  std::string text;    // UTF-8 typed since the last frame
  bool mouseInWindow = false;

  bool Held(Key k) const { return held[static_cast<int>(k)]; }
  bool Pressed(Key k) const { return pressed[static_cast<int>(k)]; }
  bool Released(Key k) const { return released[static_cast<int>(k)]; }
  bool Held(MouseButton b) const { return mouseHeld[static_cast<int>(b)]; }
  bool Pressed(MouseButton b) const { return mousePressed[static_cast<int>(b)]; }
  bool Released(MouseButton b) const { return mouseReleased[static_cast<int>(b)]; }
  bool Ctrl() const { return Held(Key::LeftCtrl) || Held(Key::RightCtrl); }
  bool Shift() const { return Held(Key::LeftShift) || Held(Key::RightShift); }

  /// Clears what happened this frame, keeping what is held.
  void BeginFrame() {
    pressed.reset();
    released.reset();
    mousePressed = {};
    mouseReleased = {};
    mouseDelta = {};
    wheel = {};
    text.clear();
  }
};

}  // namespace platform

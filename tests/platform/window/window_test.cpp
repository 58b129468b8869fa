// The window opens on a real display (a virtual X server when one is given) and refuses, with a
// reason, when there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <cstring>

#include <SDL2/SDL.h>

#include "platform/window/window.h"
#include "support/leak_suppressions.h"

namespace platform {
namespace {

/// Sets an environment variable for one scope and puts it back.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may no longer be valid
  // once the variable changes. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::string old_;
};

TEST(Window, WithoutADisplaySaysWhyInOneLine) {
  // Both variables are removed, since SDL may reach a display through either X11 or Wayland.
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  std::string error;
  auto window = Window::Open({}, error);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, WithAnUnreachableDisplaySaysWhy) {
  ScopedEnv display("DISPLAY", ":987");
  std::string error;
  auto window = Window::Open({}, error);
  EXPECT_EQ(window, nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(Window, OpensOnADisplayWithItsSize) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  std::string error;
  auto window =
      Window::Open({.title = "Kordo test", .width = 320, .height = 200, .vsync = false}, error);
  // A fatal check, because the lines below use the window and a null pointer would crash the test
  // run.
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->PixelSize(), glm::ivec2(320, 200));
  InputState input;
  input.text = "left over";
  EXPECT_TRUE(window->PollEvents(input));
  EXPECT_TRUE(input.text.empty());  // a new frame of input began
  window->Swap();
}

TEST(Window, EventsFillTheInputStateFrameByFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  std::string error;
  auto window = Window::Open({.width = 160, .height = 120, .vsync = false}, error);
  ASSERT_NE(window, nullptr) << error;
  InputState input;
  // This empties the queue, so the next poll sees just the events pushed below.
  window->PollEvents(input);  // whatever the window manager sent on opening

  // SDL_PushEvent copies the event, so this variable can be changed and pushed again later as the
  // key's release.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_A;
  SDL_PushEvent(&key);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&click);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "é");
  SDL_PushEvent(&text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number field y stays 0, so the 2 expected below can only come from the precise one.
  wheel.wheel.preciseY = 2;
  SDL_PushEvent(&wheel);
  ASSERT_TRUE(window->PollEvents(input));
  EXPECT_TRUE(input.Pressed(Key::A));
  EXPECT_TRUE(input.Held(Key::A));
  EXPECT_TRUE(input.Pressed(MouseButton::Right));
  EXPECT_EQ(input.text, "é");
  EXPECT_EQ(input.wheel.y, 2);

  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  window->PollEvents(input);
  EXPECT_FALSE(input.Pressed(Key::A));
  EXPECT_FALSE(input.Held(Key::A));
  // Released holds for the frame of the key-up. The right mouse button got no such event and
  // therefore stays held, though it no longer counts as pressed anew.
  EXPECT_TRUE(input.Released(Key::A));
  EXPECT_TRUE(input.Held(MouseButton::Right));  // still down
  EXPECT_TRUE(input.text.empty());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // A quit event makes the poll itself return false, and the window remembers the request.
  EXPECT_FALSE(window->PollEvents(input));
  EXPECT_TRUE(window->CloseRequested());
}

TEST(Window, KeysMapToOurs) {
  // Raw numbers check the table against SDL's own numbering, where the digits run from 1 at 30 to
  // 0 at 39. A code without a key of ours gives Unknown.
  EXPECT_EQ(KeyFromScancode(4), Key::A);  // SDL's scancode for A
  EXPECT_EQ(KeyFromScancode(39), Key::Num0);
  EXPECT_EQ(KeyFromScancode(30), Key::Num1);
  EXPECT_EQ(KeyFromScancode(41), Key::Escape);
  EXPECT_EQ(KeyFromScancode(500), Key::Unknown);
}

}  // namespace
}  // namespace platform

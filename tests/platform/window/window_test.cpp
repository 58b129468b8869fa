// The window opens on a real display (a virtual X server when one is given) and refuses, with a
// reason, when there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/window.h"
#include "support/leak_suppressions.h"

namespace platform {
namespace {

/// Sets an environment variable for one scope and puts it back.
class ScopedEnv {
 public:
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
  const char* name_;
  std::string old_;
};

TEST(Window, WithoutADisplaySaysWhyInOneLine) {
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
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->PixelSize(), glm::ivec2(320, 200));
  InputState input;
  input.text = "left over";
  EXPECT_TRUE(window->PollEvents(input));
  EXPECT_TRUE(input.text.empty());  // a new frame of input began
  window->Swap();
}

TEST(Window, KeysMapToOurs) {
  EXPECT_EQ(KeyFromScancode(4), Key::A);  // SDL's scancode for A
  EXPECT_EQ(KeyFromScancode(39), Key::Num0);
  EXPECT_EQ(KeyFromScancode(30), Key::Num1);
  EXPECT_EQ(KeyFromScancode(41), Key::Escape);
  EXPECT_EQ(KeyFromScancode(500), Key::Unknown);
}

}  // namespace
}  // namespace platform

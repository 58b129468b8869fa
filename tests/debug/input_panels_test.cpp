/*
 * Checks the component that logs inputs as they go down and shows the latest in a text. One test
 * replaces the named inputs with a stub whose pressed set it controls; the other leaves them
 * unset, so that the keyboard is read instead. Both sources are reached through static pointers,
 * which each test sets back to null before its local object goes out of scope.
 */
#include "debug/tools/input_tests.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/base_input.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"
#include "vr/input/input_xr.h"

namespace Zentri::Robot {
namespace {

class DownOnly : public Vorta::NamedInput {
 public:
  // The transparent comparator lets contains take a string_view without building a string.
  std::set<std::string, std::less<>> down;
  bool GetButton(std::string_view) const override { return false; }
  bool GetButtonDown(std::string_view name) const override { return down.contains(name); }
  bool GetButtonUp(std::string_view) const override { return false; }
  float GetAxis(std::string_view) const override { return 0; }
};

class NamedInputsTest : public kordo::testing::WorldTest {
 protected:
  kordo::testing::LogCapture log;
  InputXRMapTest& logger = engine::CreateObject("Inputs").AddComponent<InputXRMapTest>();
  engine::Text& shown = engine::CreateObject("Shown").AddComponent<engine::Text>();

  NamedInputsTest() { logger.lastDown = shown; }
};

TEST_F(NamedInputsTest, LogsEachListedInputOnTheFrameItGoesDown) {
  DownOnly named;
  Vorta::InputXR::namedInput = &named;
  named.down = {"Fire1", "Vorta_Button17", "NotListed"};
  Step();
  // The names are down for one Step only, so the three quiet frames that follow must add nothing
  // to the two logged lines.
  named.down.clear();
  Step(3);
  Vorta::InputXR::namedInput = nullptr;

  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("ButtonDown(Fire1)"));
  EXPECT_TRUE(log.Contains("ButtonDown(Vorta_Button17)"));
  EXPECT_FALSE(log.Contains("NotListed"));
  // Both inputs went down in the same frame, and the text keeps the one that was logged last.
  EXPECT_EQ(shown.GetText(), "ButtonDown(Vorta_Button17)");
}

TEST_F(NamedInputsTest, WithoutNamedControlsTheKeyboardSubmitsAndCancels) {
  platform::InputState keys;
  engine::BaseInput::SetState(&keys);
  keys.pressed[static_cast<int>(platform::Key::Escape)] = true;
  Step();
  engine::BaseInput::SetState(nullptr);
  EXPECT_TRUE(log.Contains("ButtonDown(Cancel)"));
  EXPECT_FALSE(log.Contains("ButtonDown(Submit)"));
}

}  // namespace
}  // namespace Zentri::Robot

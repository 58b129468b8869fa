/*
 * Drives the debug console with a simulated keyboard and checks that one key both opens and closes
 * it, with the keyboard focus and the event system's selection following. The fixture builds the
 * canvas, input line and manager by hand, and each test then advances the world with Step.
 */
#include "debug/tools/console_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/base_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

namespace Zentri::Robot {
namespace {

class ConsoleTest : public kordo::testing::WorldTest {
 protected:
  platform::InputState keys;
  engine::GameObject& canvasObject = engine::CreateObject("Console");
  engine::InputField* field = nullptr;
  ConsoleManager* console = nullptr;

  ConsoleTest() {
    // The input system is handed a pointer to this fixture's keys, so the destructor must take it
    // back before they are destroyed.
    engine::BaseInput::SetState(&keys);
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    auto& line = engine::CreateObject("Input", &canvasObject.transform);
    line.AddComponent<engine::RectTransform>();
    auto& text = engine::CreateObject("Text", &line.transform).AddComponent<engine::Text>();
    field = &line.AddComponent<engine::InputField>();
    field->textComponent = text;
    // The manager gets its canvas and field here, before the first Step runs it.
    console = &engine::CreateObject("ConsoleManager").AddComponent<ConsoleManager>();
    console->consoleCanvas = canvas;
    console->inputField = *field;
  }
  ~ConsoleTest() override { engine::BaseInput::SetState(nullptr); }

  // The release flag lasts for a single Step. Left set, it would read as another release in the
  // next frame and toggle the console back.
  void ReleaseBackQuote() {
    keys.released[static_cast<int>(platform::Key::Grave)] = true;
    Step();
    keys.released = {};
  }
};

TEST_F(ConsoleTest, TheBackQuoteOpensTheConsoleWithItsLineFocusedAndClosesIt) {
  Step();
  EXPECT_FALSE(console->IsOpen()) << "hidden when the console starts";

  ReleaseBackQuote();
  EXPECT_TRUE(console->IsOpen());
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(engine::EventSystem::Current().CurrentSelectedGameObject(), &field->gameObject);

  ReleaseBackQuote();
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(engine::EventSystem::Current().CurrentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace Zentri::Robot

// A world with a screen-space canvas, an event system and a desktop input module fed by a
// scripted mouse and keyboard, for tests of the toolkit.
#pragma once

#include <string>

#include "engine/ui/base_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "support/world_fixture.h"

namespace kordo::testing {

/// A mouse and keyboard that tests move by hand; presses last one frame.
class ScriptedInput : public engine::BaseInput {
 public:
  glm::vec2 mouse{-100, -100};
  glm::vec2 scroll{0};
  bool held[3] = {};
  bool down[3] = {};
  bool up[3] = {};
  std::string typed;
  platform::InputState keys;

  bool MousePresent() const override { return true; }
  glm::vec2 MousePosition() const override { return mouse; }
  glm::vec2 MouseScrollDelta() const override { return scroll; }
  bool GetMouseButton(int b) const override { return held[b]; }
  bool GetMouseButtonDown(int b) const override { return down[b]; }
  bool GetMouseButtonUp(int b) const override { return up[b]; }
  bool GetKeyDown(platform::Key k) const override { return keys.Pressed(k); }
  bool GetKey(platform::Key k) const override { return keys.Held(k); }
  float GetAxisRaw(std::string_view axis) const override {
    if (axis == "Horizontal")
      return keys.Held(platform::Key::Right) - keys.Held(platform::Key::Left);
    if (axis == "Vertical") return keys.Held(platform::Key::Up) - keys.Held(platform::Key::Down);
    return 0;
  }
  bool GetButtonDown(std::string_view button) const override {
    using platform::Key;
    if (button == "Horizontal") return keys.Pressed(Key::Left) || keys.Pressed(Key::Right);
    if (button == "Vertical") return keys.Pressed(Key::Up) || keys.Pressed(Key::Down);
    if (button == "Submit") return keys.Pressed(Key::Enter);
    if (button == "Cancel") return keys.Pressed(Key::Escape);
    return false;
  }
  std::string TypedText() const override { return typed; }

  void EndFrame() {
    for (int i = 0; i < 3; ++i) down[i] = up[i] = false;
    scroll = glm::vec2(0);
    typed.clear();
    keys.BeginFrame();
  }
};

class UiTest : public WorldTest {
 protected:
  UiTest() {
    engine::Canvas::SetScreenSize({800, 600});
    auto& root = world.CreateObject("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    raycaster = &root.AddComponent<engine::GraphicRaycaster>();
    auto& moduleObject = world.CreateObject("EventSystem");
    module = &moduleObject.AddComponent<engine::StandaloneInputModule>();
    module->inputOverride = &input;
    Step();  // the canvas takes the screen's size
  }

  /// A child rect of `parent` (the canvas by default) at a pixel rectangle from the bottom-left.
  engine::RectTransform& Element(const std::string& name, engine::Rect at,
                                 engine::Transform* parent = nullptr) {
    auto& object = world.CreateObject(name, parent ? parent : &canvas->transform);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(at.Size());
    rect.SetAnchoredPosition(at.Min());
    return rect;
  }
  engine::Image& Box(const std::string& name, engine::Rect at,
                     engine::Transform* parent = nullptr) {
    return Element(name, at, parent).gameObject.AddComponent<engine::Image>();
  }

  /// One frame with the mouse at `at` and the left button doing what is asked.
  void Frame(glm::vec2 at, bool press = false, bool release = false) {
    input.mouse = at;
    if (press) input.down[0] = input.held[0] = true;
    if (release) {
      input.up[0] = true;
      input.held[0] = false;
    }
    Step();
    input.EndFrame();
  }
  void Click(glm::vec2 at) {
    Frame(at, true);
    Frame(at, false, true);
  }

  ScriptedInput input;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  engine::StandaloneInputModule* module = nullptr;
};

}  // namespace kordo::testing

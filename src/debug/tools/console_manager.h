// The developer's console: the back-quote key shows a line to type into over the window and
// hides it again. What is typed is handed to `ProcessInput` when the line is ended.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class InputField;
}  // namespace engine

namespace Zentri::Robot {

class ConsoleManager : public engine::Component {
 public:
  engine::Ref<engine::Canvas> consoleCanvas;
  engine::Ref<engine::InputField> inputField;

  /// Whether the console shows now.
  bool IsOpen() const;
  /// Shows the console with its line focused, or hides it and lets go of the keyboard.
  void Toggle();
  void ProcessInput();
  /// Bound to the line's end of editing: hands the line over when it was ended with Enter (and
  /// opens an empty one), not when the console was closed or Escape gave up on it.
  void OnLineEnded();

  void OnEnable() override;
  void Start() override;
  void Update() override;
};

}  // namespace Zentri::Robot

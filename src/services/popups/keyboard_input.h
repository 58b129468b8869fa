// The keyboard whose keys a scene lays out by hand: each key types its own text, and Return
// hands the finished text to whoever opened it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class KeyboardInput : public engine::Component {
 public:
  engine::Ref<engine::Text> _inputLabel;
  std::function<void(const std::string&)> _doneAction;

  /// Shows the keyboard on `text`; `onDone` gets the text when Return is pressed.
  void Edit(const std::string& text, std::function<void(const std::string&)> onDone);
  /// No length limit: the scene's label decides how much fits.
  void AddChar(const std::string& c);
  void Backspace();
  void Enter();

  void Awake() override;
};

class KeyboardKey : public engine::Component {
 public:
  enum class Function { Key = 0, Backspace = 1, Return = 2 };

  Function _function = Function::Key;
  std::string _keyCode;
  engine::Ref<engine::Text> _label;
  engine::Ref<engine::Button> _button;
  engine::Ref<KeyboardInput> _keyboard;

  void OnClick();
  void Awake() override;
};

/*
 * Edits text directly in a label, which is its only store: each key reads the label, changes the
 * text and writes it back. Edit shows the keyboard and keeps a callback; the keys below it forward
 * their clicks according to their function, and Return hides the keyboard and passes the text on.
 * A callback runs at most once per Edit.
 */
#include "services/popups/keyboard_input.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/popups/typing.h"

void KeyboardInput::Edit(const std::string& text, std::function<void(const std::string&)> onDone) {
  gameObject.SetActive(true);
  _doneAction = std::move(onDone);
  if (auto* label = _inputLabel.Get()) label->SetText(text);
}

void KeyboardInput::AddChar(const std::string& c) {
  if (auto* label = _inputLabel.Get()) label->SetText(label->GetText() + c);
}

void KeyboardInput::Backspace() {
  auto* label = _inputLabel.Get();
  if (!label) return;
  Zentri::Kordo::TypedText typed{label->GetText()};
  // Only the text of the shared typing state is used here; this keyboard has no caret, so the
  // other fields are thrown away.
  Zentri::Kordo::RemoveLastCharacter(typed);
  label->SetText(typed.fieldData);
}

void KeyboardInput::Enter() {
  gameObject.SetActive(false);
  auto* label = _inputLabel.Get();
  // Taken out first: the callback may open the keyboard again with a new one.
  auto done = std::move(_doneAction);
  _doneAction = nullptr;
  // Without a label the callback still runs, with an empty text, so the opener is not left
  // waiting.
  if (done) done(label ? label->GetText() : std::string());
}

void KeyboardInput::Awake() {
  gameObject.SetActive(false);
}

void KeyboardKey::OnClick() {
  auto* keyboard = _keyboard.Get();
  if (!keyboard) return;
  switch (_function) {
    case Function::Key:
      keyboard->AddChar(_keyCode);
      break;
    case Function::Backspace:
      keyboard->Backspace();
      break;
    case Function::Return:
      keyboard->Enter();
      break;
  }
}

void KeyboardKey::Awake() {
  _button = engine::Ref<engine::Button>(gameObject.GetComponent<engine::Button>());
  if (auto* button = _button.Get()) {
    // Drops handlers already on the button, so that a click types once.
    button->onClick.Clear();
    button->onClick.Add(*this, &KeyboardKey::OnClick);
  }
  // The keyboard may already have hidden itself: look upwards whatever is active.
  for (auto* t = transform.Parent(); t && !_keyboard.Get(); t = t->Parent()) {
    // Stops at the nearest ancestor that has a KeyboardInput; a keyboard set beforehand skips the
    // search.
    _keyboard = engine::Ref<KeyboardInput>(t->gameObject.GetComponent<KeyboardInput>());
  }
  _label = engine::Ref<engine::Text>(gameObject.GetComponentInChildren<engine::Text>(true));
  if (_function == Function::Key) {
    if (auto* label = _label.Get()) label->SetText(_keyCode);
  }
}

/*
 * Edits a text on a canvas and reports it when Done is pressed. Key presses, Back and the frame
 * tick each copy the fields into a TypedText, apply a shared typing rule and write the result back
 * through Store, which also refreshes the label. Subscribers have to be added for each edit, since
 * Done clears them after the call and Cancel clears them without one.
 */
#include "services/popups/keyboard_popup.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace Zentri::Kordo {

void KeyboardPopup::Activate(const std::string& originalText, int characterLimit) {
  characterCap = characterLimit;
  fieldData = originalText;
  if (auto* label = textField.Get()) label->SetText(ShownText(Typed()));
  if (auto* c = canvas.Get()) c->SetEnabled(true);
}

void KeyboardPopup::TypeKey(const std::string& character) {
  auto typed = Typed();
  // A limit of zero or less becomes 0, which refuses every key; a negative number converted to the
  // unsigned limit would be huge instead.
  if (TypeCharacter(typed, character, characterCap > 0 ? characterCap : 0)) Store(typed);
}

void KeyboardPopup::OnBack() {
  auto typed = Typed();
  RemoveLastCharacter(typed);
  Store(typed);
}

void KeyboardPopup::OnDoneClicked() {
  // Subscribers may open the keyboard again from their handler: hand over a copy.
  const std::string text = fieldData;
  onEditComplete.Invoke(text);
  onEditComplete.Clear();
  Hide();
}

void KeyboardPopup::OnCancelClick() {
  onEditComplete.Clear();
  Hide();
}

// The canvas switch is itself the open state, so a popup without a canvas never counts as editing.
bool KeyboardPopup::IsEditing() const {
  auto* c = canvas.Get();
  return c && c->IsEnabled();
}

void KeyboardPopup::Start() {
  instance = this;
  if (auto* prototype = keyProtoype.Get()) {
    keys = BuildKeys<KeyboardButton>(*prototype, validChars, *this);
  }
  Hide();
}

void KeyboardPopup::Update() {
  auto typed = Typed();
  TickCaret(typed, static_cast<float>(engine::World::Current().time.deltaTime));
  Store(typed);
}

void KeyboardPopup::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void KeyboardPopup::Store(const TypedText& typed) {
  fieldData = typed.fieldData;
  carat = typed.carat;
  timer = typed.timer;
  auto* label = textField.Get();
  if (label && label->GetText() != ShownText(typed)) label->SetText(ShownText(typed));
}

void KeyboardPopup::Hide() {
  if (auto* c = canvas.Get()) c->SetEnabled(false);
}

void KeyboardButton::OnClick() {
  if (auto* view = theView.Get()) view->TypeKey(character);
}

}  // namespace Zentri::Kordo

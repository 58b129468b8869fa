/*
 * Types into a bound label but keeps the text in fieldData, because the label may also show the
 * caret. Key presses, Back and the frame tick go through the shared typing rules and end in Store,
 * which writes the label only when its text differs. A refused key changes nothing.
 */
#include "services/popups/keyboard_view.h"

using Zentri::Kordo::TypedText;

void KeyboardView::Init(engine::Text* textf) {
  textField = engine::Ref<engine::Text>(textf);
  if (textf) fieldData = textf->GetText();
}

void KeyboardView::TypeKey(const std::string& character) {
  TypedText typed{fieldData, carat, timer};
  if (Zentri::Kordo::TypeCharacter(typed, character, kCharacterLimit)) Store(typed);
}

void KeyboardView::OnBack() {
  TypedText typed{fieldData, carat, timer};
  Zentri::Kordo::RemoveLastCharacter(typed);
  Store(typed);
}

void KeyboardView::Start() {
  if (auto* prototype = keyProtoype.Get()) {
    // This is the global KeyboardButton, whose theView is a KeyboardView; the popup's key class of
    // the same name is in Zentri::Kordo.
    keys = Zentri::Kordo::BuildKeys<KeyboardButton>(*prototype, validChars, *this);
  }
}

void KeyboardView::OnEnable() {
  if (auto* label = textField.Get()) fieldData = label->GetText();
}

void KeyboardView::Update() {
  TypedText typed{fieldData, carat, timer};
  Zentri::Kordo::TickCaret(typed, static_cast<float>(engine::World::Current().time.deltaTime));
  Store(typed);
}

void KeyboardView::Store(const TypedText& typed) {
  fieldData = typed.fieldData;
  carat = typed.carat;
  timer = typed.timer;
  const auto shown = Zentri::Kordo::ShownText(typed);
  auto* label = textField.Get();
  if (label && label->GetText() != shown) label->SetText(shown);
}

void KeyboardButton::OnClick() {
  if (auto* view = theView.Get()) view->TypeKey(character);
}

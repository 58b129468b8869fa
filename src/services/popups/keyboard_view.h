// The keyboard embedded in a panel: it types into the panel's label, and the panel reads the
// text back when it needs it. It has no completion event of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/popups/typing.h"

class KeyboardView : public engine::Component {
 public:
  static constexpr std::size_t kCharacterLimit = 20;

  std::string validChars = Zentri::Kordo::kKeyboardCharacters;
  engine::Ref<engine::GameObject> keyProtoype;
  engine::Ref<engine::Text> textField;
  std::string fieldData;
  std::vector<engine::Ref<engine::GameObject>> keys;
  bool carat = false;
  float timer = 0;

  /// Binds the keyboard to a label and starts from its text.
  void Init(engine::Text* textf);
  const std::string& GetText() const { return fieldData; }
  void TypeKey(const std::string& character);
  void OnBack();

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Store(const Zentri::Kordo::TypedText& typed);
};

/// One key of the embedded keyboard.
class KeyboardButton : public engine::Component {
 public:
  std::string character;
  engine::Ref<KeyboardView> theView;
  void OnClick();
};

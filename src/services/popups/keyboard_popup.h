// The popup keyboard: edits one text within a limit and hands it to its subscribers when Done is
// pressed. The profile name and the playlist name are edited with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "services/popups/typing.h"

namespace engine {
class Canvas;
}

namespace Zentri::Kordo {

using OnEditComplete = engine::Event<const std::string&>;

class KeyboardPopup : public engine::Component {
 public:
  static inline engine::Static<KeyboardPopup*> instance;

  engine::Ref<engine::Canvas> canvas;
  OnEditComplete onEditComplete;
  std::string validChars = kKeyboardCharacters;
  engine::Ref<engine::GameObject> keyProtoype;
  engine::Ref<engine::Text> textField;
  std::string fieldData;
  std::vector<engine::Ref<engine::GameObject>> keys;
  int characterCap = 14;
  bool carat = false;
  float timer = 0;

  /// Opens the keyboard on `originalText`. A text already over the limit stays whole; typing is
  /// refused until Back has brought it under.
  void Activate(const std::string& originalText, int characterLimit);
  /// What a key does: appends its character unless the limit is reached.
  void TypeKey(const std::string& character);
  void OnDoneClicked();
  void OnCancelClick();
  void OnBack();
  bool IsEditing() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  TypedText Typed() const { return {fieldData, carat, timer}; }
  void Store(const TypedText& typed);
  void Hide();
};

/// One key of the popup keyboard.
class KeyboardButton : public engine::Component {
 public:
  std::string character;
  engine::Ref<KeyboardPopup> theView;
  void OnClick();
};

}  // namespace Zentri::Kordo

// A control for typing a line of text: typed characters from the keyboard, or from an
// on-screen keyboard through the editing methods; a caret, a selection, a character limit and
// content types that refuse what does not belong (digits only, a name, an e-mail address).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
 public:
  enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password
  };

  InputField() = default;
  InputField(const InputField& other);

  /// Shows the text (or dots, for passwords).
  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  /// At most this many characters; 0 for no limit.
  int characterLimit = 0;
  bool readOnly = false;
  glm::vec4 caretColor{1, 1, 1, 1};
  glm::vec4 selectionColor{0.65f, 0.8f, 1, 0.4f};
  /// Blinks a second.
  float caretBlinkRate = 0.85f;
  Event<const std::string&> onValueChanged;
  /// When editing ends: deselected, Enter, or DeactivateInputField.
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  /// Keeps what the content type and limit allow.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Editing, for the keyboard and on-screen keyboards. Positions are byte offsets in the text.
  void Append(std::string_view typed);
  void Backspace();
  void DeleteForward();
  void MoveCaret(int characters, bool extendSelection = false);
  void MoveToStart(bool extendSelection = false);
  void MoveToEnd(bool extendSelection = false);
  void SelectAll();
  std::size_t CaretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t position);
  std::size_t SelectionAnchor() const { return anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }
  /// Whether the content type takes this character after `before`.
  bool Accepts(std::u32string_view before, char32_t c) const;

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string_view text, bool notify);
  void ReplaceSelection(std::string_view typed);
  void Refresh();
  void PlaceCaret();
  std::size_t DisplayIndex(std::size_t textIndex) const;
  std::size_t TextIndex(std::size_t displayIndex) const;
  Image& Visual(Ref<Image>& visual, const char* name);

  std::string text_;
  std::string original_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
  Ref<Image> caretImage_;
  Ref<Image> selectionImage_;
};

}  // namespace engine

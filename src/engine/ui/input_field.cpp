/*
 * Edits a line of UTF-8 text from keyboard and pointer, and shows it with a caret and selection.
 * Caret and anchor are byte offsets into the text, equal when nothing is selected; they must stay
 * on character boundaries. Edits by key or typing pass through ReplaceSelection, assignments
 * through Set, and both filter characters with Accepts before Refresh updates the shown text and
 * PlaceCaret the visuals. Focus begins in ActivateInputField, which saves the text for Escape, and
 * ends in DeactivateInputField, which reports the result. Passwords are shown as stars, so
 * positions are converted between text and display.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"

namespace engine {

namespace {

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  std::int32_t i = 0;
  const auto length = static_cast<std::int32_t>(utf8.size());
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(utf8.data(), i, length, c);
    // U8_NEXT yields a negative value for malformed bytes; these are dropped, so stored text is
    // valid UTF-8 after decoding and encoding.
    if (c >= 0) out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    char buffer[4];
    std::int32_t n = 0;
    UBool error = false;
    U8_APPEND(buffer, n, 4, static_cast<UChar32>(c), error);
    // Values that are no valid code point set the error flag and are left out.
    if (!error) out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

// Steps over one whole code point: in "éa" offset 0 leads to 2, as é takes two bytes. At the end
// it stays there.
std::size_t NextBoundary(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  std::int32_t i = static_cast<std::int32_t>(at);
  U8_FWD_1(s.data(), i, static_cast<std::int32_t>(s.size()));
  return static_cast<std::size_t>(i);
}

std::size_t PreviousBoundary(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  std::int32_t i = static_cast<std::int32_t>(std::min(at, s.size()));
  U8_BACK_1(reinterpret_cast<const std::uint8_t*>(s.data()), 0, i);
  return static_cast<std::size_t>(i);
}

// Counts code points, not bytes, so a letter with a separate combining mark counts as two.
std::size_t CountCharacters(std::string_view s) {
  return Decode(s).size();
}

}  // namespace

// A copy takes settings and text but starts unfocused, with its caret at the default place.
// Listeners and the caret and selection images are left out too, so that two fields don't share
// them.
InputField::InputField(const InputField& other)
    : Selectable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      characterLimit(other.characterLimit),
      readOnly(other.readOnly),
      caretColor(other.caretColor),
      selectionColor(other.selectionColor),
      caretBlinkRate(other.caretBlinkRate),
      text_(other.text_) {}

bool InputField::Accepts(std::u32string_view before, char32_t c) const {
  // Control characters are refused for every content type, so pasted tabs and line breaks
  // disappear.
  if (c < 0x20 || c == 0x7F) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
      // The minus sign is allowed only as the first character, which is why the text accepted so
      // far is passed in.
      return digit || (c == '-' && before.empty());
    case ContentType::DecimalNumber:
      return digit || (c == '-' && before.empty()) ||
             (c == '.' && before.find(U'.') == std::u32string_view::npos);
    case ContentType::Alphanumeric:
      return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::Name:
      // Letters of any script count here, unlike in Alphanumeric, which is limited to ASCII.
      return u_isalpha(static_cast<UChar32>(c)) || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress:
      // The ASCII test must come first: std::isalnum is undefined for values beyond an unsigned
      // char.
      return (c < 0x80 &&
              (std::isalnum(static_cast<int>(c)) ||
               std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos));
  }
  return false;
}

void InputField::SetText(std::string_view text) {
  Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  Set(text, false);
}

void InputField::Set(std::string_view text, bool notify) {
  std::u32string kept;
  for (char32_t c : Decode(text)) {
    if (characterLimit > 0 && kept.size() >= static_cast<std::size_t>(characterLimit)) break;
    // Each character is judged against those already kept, so "1-2" in an integer field becomes
    // "12".
    if (Accepts(kept, c)) kept.push_back(c);
  }
  std::string value = Encode(kept);
  // Compared after filtering, so "12a" set on an integer field holding "12" changes and reports
  // nothing.
  if (value == text_) return;
  text_ = std::move(value);
  // Shorter text could leave both offsets past its end, so they are pulled back before Refresh
  // uses them.
  caret_ = std::min(caret_, text_.size());
  anchor_ = std::min(anchor_, text_.size());
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ReplaceSelection(std::string_view typed) {
  if (readOnly) return;
  const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  std::u32string before = Decode(std::string_view(text_).substr(0, from));
  const std::u32string after = Decode(std::string_view(text_).substr(to));
  // The limit counts the text on both sides of the selection. With a limit of 5, replacing "bc" in
  // "abcd" by "xyzw" keeps "a" and "d", takes "xyz" and drops "w"; the result is "axyzd" with the
  // caret at 4.
  for (char32_t c : Decode(typed)) {
    if (characterLimit > 0 &&
        before.size() + after.size() >= static_cast<std::size_t>(characterLimit)) {
      break;
    }
    if (Accepts(before, c)) before.push_back(c);
  }
  const std::string head = Encode(before);
  const std::string value = head + Encode(after);
  // The caret moves behind the inserted text before listeners are called, so they see a consistent
  // field.
  caret_ = anchor_ = head.size();
  blinkStart_ = World::Current().time.unscaledTime;
  if (value != text_) {
    text_ = value;
    Refresh();
    onValueChanged.Invoke(text_);
  } else {
    // Even when the text comes out the same, the selection has collapsed and the caret may have
    // moved.
    PlaceCaret();
  }
}

void InputField::Append(std::string_view typed) {
  ReplaceSelection(typed);
}

void InputField::Backspace() {
  if (readOnly) return;
  // Without a selection, the character before the caret is selected and then replaced by nothing.
  // At the start of the text both offsets are 0, so nothing is removed.
  if (!HasSelection()) anchor_ = PreviousBoundary(text_, caret_);
  ReplaceSelection({});
}

void InputField::DeleteForward() {
  if (readOnly) return;
  if (!HasSelection()) anchor_ = NextBoundary(text_, caret_);
  ReplaceSelection({});
}

void InputField::MoveCaret(int characters, bool extendSelection) {
  // A plain arrow first collapses the selection to the side it points to: with caret 5 and anchor
  // 2, left goes to 2 and right to 5, without a further step.
  if (!extendSelection && HasSelection() && characters != 0) {
    caret_ = anchor_ = characters < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
  } else {
    for (int i = 0; i < std::abs(characters); ++i) {
      caret_ = characters < 0 ? PreviousBoundary(text_, caret_) : NextBoundary(text_, caret_);
    }
    if (!extendSelection) anchor_ = caret_;
  }
  // Restarting the blink keeps the caret visible while it is being moved.
  blinkStart_ = World::Current().time.unscaledTime;
  PlaceCaret();
}

void InputField::MoveToStart(bool extendSelection) {
  caret_ = 0;
  if (!extendSelection) anchor_ = caret_;
  PlaceCaret();
}

void InputField::MoveToEnd(bool extendSelection) {
  caret_ = text_.size();
  if (!extendSelection) anchor_ = caret_;
  PlaceCaret();
}

void InputField::SelectAll() {
  // The anchor is at the start and the caret at the end, so Shift with an arrow then changes the
  // selection from its end.
  anchor_ = 0;
  caret_ = text_.size();
  PlaceCaret();
}

void InputField::SetCaretPosition(std::size_t position) {
  // The offset may fall inside a character; the loop steps back over trailing bytes to its first
  // one, so position 1 in "é" becomes 0.
  caret_ = anchor_ = std::min(position, text_.size());
  while (caret_ > 0 && caret_ < text_.size() && U8_IS_TRAIL(text_[caret_])) --caret_;
  anchor_ = caret_;
  PlaceCaret();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  // Kept so that Escape can bring back the text as it was when editing began.
  original_ = text_;
  blinkStart_ = World::Current().time.unscaledTime;
  // Focus is already set by now, which lets the PlaceCaret call inside show the caret.
  MoveToEnd();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so that PlaceCaret hides the visuals and a listener deactivating the field
  // again returns at once instead of reporting twice.
  focused_ = false;
  anchor_ = caret_;
  PlaceCaret();
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  Text* shown = textComponent.Get();
  if (!focused_ || !shown || eventData.button != InputButton::Left) return;
  glm::vec2 local;
  auto& rect = shown->GetRectTransform();
  if (!ScreenPointToLocalPointInRectangle(rect, eventData.position, eventData.PressEventCamera(),
                                          local)) {
    return;
  }
  const Rect r = rect.GetRect();
  // The layout measures from the text's top-left corner with y up, so points within the text have
  // negative y.
  const glm::vec2 fromTopLeft(local.x - r.x, local.y - (r.y + r.height));
  const TextLayout& layout = shown->Layout();
  int line = 0;
  float bestLine = 1e30f;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    // The nearest line is judged by the middle of its letters, about 0.35 of the size above the
    // baseline: size 20 and baseline -18 give -11.
    const float middle = layout.lines[i].baseline + layout.fontSize * 0.35f;
    if (std::abs(middle - fromTopLeft.y) < bestLine) {
      bestLine = std::abs(middle - fromTopLeft.y);
      line = static_cast<int>(i);
    }
  }
  std::size_t best = 0;
  float bestX = 1e30f;
  for (const CaretStop& stop : layout.carets) {
    // Stops on other lines are ignored, or one with a closer x could pull the caret to the wrong
    // line.
    if (stop.line == line && std::abs(stop.x - fromTopLeft.x) < bestX) {
      bestX = std::abs(stop.x - fromTopLeft.x);
      best = stop.index;
    }
  }
  SetCaretPosition(TextIndex(best));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  // This brings focus back to a field that is still selected after Enter or Escape ended its
  // editing; a focused field ignores it.
  if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  BaseInputModule* module = eventData.CurrentInputModule();
  if (!focused_ || !module) return;
  BaseInput& input = module->Input();
  using platform::Key;
  const bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
  const bool ctrl = input.GetKey(Key::LeftCtrl) || input.GetKey(Key::RightCtrl);
  // Editing keys are handled before typed text, so within one frame characters go in at the
  // caret's new place.
  if (input.GetKeyDown(Key::Backspace)) Backspace();
  if (input.GetKeyDown(Key::Delete)) DeleteForward();
  if (input.GetKeyDown(Key::Left)) MoveCaret(-1, shift);
  if (input.GetKeyDown(Key::Right)) MoveCaret(1, shift);
  if (input.GetKeyDown(Key::Home)) MoveToStart(shift);
  if (input.GetKeyDown(Key::End)) MoveToEnd(shift);
  if (ctrl && input.GetKeyDown(Key::A)) SelectAll();
  if (input.GetKeyDown(Key::Escape)) {
    // The old text is restored before editing ends, so onEndEdit receives it and not the abandoned
    // edit.
    SetText(original_);
    DeactivateInputField();
  } else if (input.GetKeyDown(Key::Enter)) {
    DeactivateInputField();
  } else if (!ctrl) {
    // Text typed in a frame with Enter, Escape or Ctrl is not inserted, which keeps shortcuts from
    // leaving letters behind.
    const std::string typed = input.TypedText();
    if (!typed.empty()) Append(typed);
  }
  eventData.Use();
}

void InputField::OnSubmit(BaseEventData& eventData) {
  if (!focused_) ActivateInputField();
  eventData.Use();
}

std::size_t InputField::DisplayIndex(std::size_t textIndex) const {
  if (contentType != ContentType::Password) return textIndex;
  // One star stands for each code point: in "éa" text offset 2 is display index 1. TextIndex goes
  // the other way by walking that many characters.
  return CountCharacters(std::string_view(text_).substr(0, textIndex));
}

std::size_t InputField::TextIndex(std::size_t displayIndex) const {
  if (contentType != ContentType::Password) return displayIndex;
  std::size_t at = 0;
  for (std::size_t i = 0; i < displayIndex && at < text_.size(); ++i) at = NextBoundary(text_, at);
  return at;
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) {
    shown->SetText(contentType == ContentType::Password ? std::string(CountCharacters(text_), '*')
                                                        : text_);
  }
  if (Graphic* hint = placeholder.Get()) hint->gameObject.SetActive(text_.empty());
  PlaceCaret();
}

// Made on first need as a child of the text, so it moves along with it. The text component must be
// set; PlaceCaret checks this before calling.
Image& InputField::Visual(Ref<Image>& visual, const char* name) {
  if (!visual) {
    auto& object = World::Current().CreateObject(name, &textComponent->transform);
    auto& rect = object.AddComponent<RectTransform>();
    // Anchor and pivot at the top-left match the layout's origin, so layout positions can be used
    // unchanged.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    auto& image = object.AddComponent<Image>();
    // Otherwise the caret or selection would catch pointer events meant for the field.
    image.raycastTarget = false;
    visual = Ref<Image>(image);
  }
  return *visual;
}

void InputField::PlaceCaret() {
  Text* shown = textComponent.Get();
  if (!shown) return;
  if (!focused_) {
    // Only visuals that exist are hidden, so a field that was never focused creates none.
    if (caretImage_) caretImage_->gameObject.SetActive(false);
    if (selectionImage_) selectionImage_->gameObject.SetActive(false);
    return;
  }
  const TextLayout& layout = shown->Layout();
  auto stopFor = [&](std::size_t textIndex) {
    const std::size_t index = DisplayIndex(textIndex);
    CaretStop found = layout.carets.front();
    for (const CaretStop& stop : layout.carets) {
      // The last stop at or before the index wins, so if two stops share an index the later one is
      // used. The first stop is the fallback, which requires the layout to have at least one.
      if (stop.index <= index) found = stop;
    }
    return found;
  };
  // With the top 0.95 of the size above the baseline, this height reaches 0.25 below it: at size
  // 20, 19 up and 5 down.
  const float height = layout.fontSize * 1.2f;
  auto top = [&](int line) {
    return layout.lines.empty()
               ? 0.0f
               : layout.lines[static_cast<std::size_t>(line)].baseline + layout.fontSize * 0.95f;
  };
  const CaretStop at = stopFor(caret_);
  Image& caret = Visual(caretImage_, "Caret");
  caret.SetColor(caretColor);
  // At least 2 units wide, so that small text keeps a visible caret; size 48 gives 2.88.
  caret.GetRectTransform().SetSizeDelta({std::max(2.0f, layout.fontSize * 0.06f), height});
  caret.GetRectTransform().SetAnchoredPosition({at.x, top(at.line)});
  caret.gameObject.SetActive(true);

  Image& selection = Visual(selectionImage_, "Selection");
  const CaretStop other = stopFor(anchor_);
  // One rectangle covers one line, so it is shown only when both ends are on the same line.
  const bool show = HasSelection() && other.line == at.line;
  selection.gameObject.SetActive(show);
  if (show) {
    selection.SetColor(selectionColor);
    selection.GetRectTransform().SetSizeDelta({std::abs(at.x - other.x), height});
    // The smaller x is the left edge, whichever way the selection was made.
    selection.GetRectTransform().SetAnchoredPosition({std::min(at.x, other.x), top(at.line)});
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Ends editing first, so hiding a field in mid-edit still reports its text through onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_ || !caretImage_) return;
  const double elapsed = World::Current().time.unscaledTime - blinkStart_;
  // The rate is in blinks per second, with the caret on for the first half of each: at rate 2 it
  // shows for 0.25 s and hides for 0.25 s. Zero or less keeps it on.
  const bool on = caretBlinkRate <= 0 || std::fmod(elapsed * caretBlinkRate, 1.0) < 0.5;
  // The object is switched only when its state differs, not on every frame.
  if (caretImage_->gameObject.ActiveSelf() != on) caretImage_->gameObject.SetActive(on);
}

}  // namespace engine

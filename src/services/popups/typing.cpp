/*
 * Applies typing, deleting and caret blinking to a TypedText. Nothing is remembered between calls:
 * text, caret and timer travel in the struct the caller passes.
 */
#include "services/popups/typing.h"

namespace Zentri::Kordo {

namespace {
constexpr float kCaretHoldAfterTyping = 1.0f;
constexpr float kCaretBlink = 0.5f;

bool IsContinuationByte(char byte) {
  // UTF-8 bytes after a character's first have the form 10xxxxxx. In "é", C3 A9, the mask turns A9
  // into 80 but C3 into C0, so the pair counts as one.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
  return count;
}

bool TypeCharacter(TypedText& typed, const std::string& character, std::size_t characterCap) {
  if (CharacterCount(typed.fieldData) >= characterCap) return false;
  typed.fieldData += character;
  typed.timer = kCaretHoldAfterTyping;
  typed.carat = false;
  return true;
}

void RemoveLastCharacter(TypedText& typed) {
  // A name that came from elsewhere may hold characters of several bytes: remove a whole one.
  while (!typed.fieldData.empty()) {
    const char last = typed.fieldData.back();
    typed.fieldData.pop_back();
    if (!IsContinuationByte(last)) break;
  }
}

void TickCaret(TypedText& typed, float deltaTime) {
  typed.timer -= deltaTime;
  if (typed.timer < 0) {
    // Restarted, not accumulated: even a frame of 2 seconds flips the caret just once.
    typed.timer = kCaretBlink;
    typed.carat = !typed.carat;
  }
}

std::string ShownText(const TypedText& typed) {
  return typed.carat ? typed.fieldData + "|" : typed.fieldData;
}

}  // namespace Zentri::Kordo

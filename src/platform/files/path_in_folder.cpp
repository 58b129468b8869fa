/*
 * Decides whether a piece of text may serve as the name of one folder entry, and joins it to a
 * folder if so. CheckFileName holds the rules and answers with a reason, empty meaning fit;
 * PathInFolder applies it and builds either the path or a printable error. FileStem is separate
 * and checks nothing.
 */
#include "platform/files/path_in_folder.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Whether `text` is well-formed UTF-8: no stray continuation bytes, no over-long forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Refuses a stray continuation byte and a sequence cut off by the end of the text, which also
    // keeps the reads below in bounds.
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // Bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. C0 AF decodes to 0x2F,
    // below 0x80, and is refused as over-long.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

// The reasons are string literals, so the returned view stays valid after the call.
std::string_view CheckFileName(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name == "." || name == "..") return "it names a folder, not an entry in it";
  if (name.size() > kMaxFileNameBytes) return "it is too long";
  for (char c : name) {
    if (c == '/' || c == '\\') return "it holds a folder separator";
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would count as
    // control characters and non-English names would be refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "it holds a control character";
  }
  if (!IsUtf8(name)) return "it is not UTF-8 text";
  return {};
}

Result<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                           std::string_view name) {
  auto reason = CheckFileName(name);
  if (!reason.empty()) {
    // The name is shown escaped: it may hold anything, and the log must stay one line.
    bool utf8 = IsUtf8(name);
    auto head = name.substr(0, 64);
    // Moves the cut back while the first dropped byte is a continuation byte. If a two-byte
    // character fills bytes 63 and 64, the head shrinks to 63 bytes instead of ending in half a
    // character.
    while (utf8 && head.size() < name.size() && (name[head.size()] & 0xC0) == 0x80) {
      head.remove_suffix(1);
    }
    std::string shown;
    for (char c : head) {
      auto byte = static_cast<unsigned char>(c);
      bool plain = byte >= 0x20 && byte != 0x7F && (utf8 || byte < 0x80);
      shown += plain ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
    }
    return Error{fmt::format("The file name \"{}\" is refused: {}", shown, reason)};
  }
  // The check has ruled out separators, so the name cannot be absolute; an absolute right-hand
  // side would replace the folder instead of extending it.
  return folder / std::filesystem::path(name);
}

std::string FileStem(std::string_view path) {
  // The folder goes first, so a dot in it is not taken for the extension's: "a.d/b" gives "b", and
  // "b.tar.gz" gives "b.tar".
  const auto slash = path.find_last_of("/\\");
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace platform

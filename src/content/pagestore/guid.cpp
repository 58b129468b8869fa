#include "content/pagestore/guid.h"

#include <fmt/format.h>

namespace Tabrix::IO {
namespace {

// Where each byte of the text (in reading order) sits in the stored layout.
constexpr std::array<int, 16> kStoredPosition = {3, 2, 1,  0,  5,  4,  7,  6,
                                                 8, 9, 10, 11, 12, 13, 14, 15};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The identifier's bytes in text order, in which a plain byte comparison gives the tree order.
std::array<std::uint8_t, 16> TextOrder(const Guid& guid) {
  std::array<std::uint8_t, 16> text{};
  for (std::size_t i = 0; i < 16; ++i) text[i] = guid.bytes[kStoredPosition[i]];
  return text;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  Guid guid;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    int high = HexDigit(text[i]);
    int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    guid.bytes[kStoredPosition[byte++]] = static_cast<std::uint8_t>(high * 16 + low);
    i += 2;
  }
  return guid;
}

std::string Guid::ToString() const {
  auto t = TextOrder(*this);
  return fmt::format(
      "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-"
      "{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
      t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14],
      t[15]);
}

std::strong_ordering Guid::operator<=>(const Guid& other) const {
  return TextOrder(*this) <=> TextOrder(other);
}

}  // namespace Tabrix::IO

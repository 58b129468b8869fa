// The 16-byte identifier of a page database entry, held in the byte layout the file stores: the
// first group little-endian 32-bit, the next two little-endian 16-bit, the last eight in text
// order.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tabrix::IO {

struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  /// Reads "00112233-4455-6677-8899-aabbccddeeff" in either letter case; nothing for other text.
  static std::optional<Guid> Parse(std::string_view text);
  /// Lower-case hyphenated text.
  std::string ToString() const;

  /// The identifier order of the index tree: the same order as comparing the hyphenated texts.
  std::strong_ordering operator<=>(const Guid& other) const;
  bool operator==(const Guid& other) const = default;
};

}  // namespace Tabrix::IO

// Percent-encoding of text for URLs: each byte of the UTF-8 text outside the kept set becomes "%"
// and two upper-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class PercentKeep {
  /// Letters, digits and "-._~": for one query value or path segment.
  Unreserved,
  /// Those and the characters that give a URL its structure, ":/?#[]@!$&'()*+,;=": for a whole
  /// URL. Blanks, quotes, braces and "%" itself are still encoded.
  UrlCharacters,
};

std::string PercentEncode(std::string_view text, PercentKeep keep = PercentKeep::Unreserved);

}  // namespace platform

// The MIME type a listing gives an entry, from its extension.
#pragma once

#include <string>
#include <string_view>

namespace Tabrix::IO {

struct MimeTypeConverter {
  /// Dots removed, lower-cased, looked up in a table of common types; anything else (ogg and
  /// json among them) is "application/octet-stream".
  static std::string Convert(std::string_view extension);
};

}  // namespace Tabrix::IO

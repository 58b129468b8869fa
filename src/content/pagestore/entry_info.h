// What a listing tells of one entry of a page database.
#pragma once

#include <cstdint>
#include <string>

#include "content/pagestore/guid.h"

namespace Tabrix::IO {

struct EntryInfo {
  Guid ID;
  /// Name, a dot and extension; the dot stands also when the extension is empty.
  std::string FileName;
  std::uint32_t FileLength = 0;
  std::string MimeType;
};

}  // namespace Tabrix::IO

// Where the game's two data folders are: the writable one, where every save goes, and the
// read-only one packed with the application. The app sets both at start; tests point them at a
// temporary folder.
#pragma once

#include <filesystem>

#include "platform/files/packed_data.h"

namespace Tools {

class DataFolders {
 public:
  static void Set(std::filesystem::path writable, std::filesystem::path packed);
  /// Empty until Set.
  static const std::filesystem::path& Writable();
  static const std::filesystem::path& Packed();
  /// The packed folder as a reader of relative paths ("Localisation/strings.json").
  static platform::PackedData PackedReader() { return platform::PackedData(Packed()); }
};

}  // namespace Tools

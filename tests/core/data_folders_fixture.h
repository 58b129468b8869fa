// The two data folders of the game inside one temporary folder, for tests that read and write
// the game's files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace kordo::testing {

class DataFolders {
 public:
  DataFolders() {
    std::filesystem::create_directories(writable);
    std::filesystem::create_directories(packed);
    Tools::DataFolders::Set(writable, packed);
  }
  ~DataFolders() { Tools::DataFolders::Set({}, {}); }

  static std::string Read(const std::filesystem::path& path) {
    return platform::ReadFile(path).ValueOr("<missing>");
  }
  static void Write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(path, text));
  }

  TempFolder temp;
  std::filesystem::path writable = temp / "data";
  std::filesystem::path packed = temp / "share";
};

}  // namespace kordo::testing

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

  /// The string table the build packs beside the programs.
  static std::filesystem::path BuiltStringTable() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "kordo" / "Localisation" /
           "strings.json";
  }
  /// Puts the built string table among the packed files, where the game reads it.
  void PackStringTable() const {
    Write(packed / "Localisation" / "strings.json", Read(BuiltStringTable()));
  }

  TempFolder temp;
  std::filesystem::path writable = temp / "data";
  std::filesystem::path packed = temp / "share";
};

}  // namespace kordo::testing

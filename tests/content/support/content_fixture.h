// A world on the virtual clock with its two data folders in a temporary folder, and the makers of
// what the content library reads there: packages built by the package writer, definitions, and
// Ogg bytes of a short stereo sine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/page_writer.h"
#include "content/pagestore/guid.h"
#include "core/tools/data_folders.h"
#include "platform/audio_files/sine_ogg.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {

/// An entry identifier from a small number, for readable fixtures.
inline Tabrix::IO::Guid EntryId(int n) {
  return *Tabrix::IO::Guid::Parse(fmt::format("{:08x}-0000-0000-0000-000000000000", n + 1));
}

inline std::string OggText(int frames) {
  const auto bytes = platform::testing::EncodeSineOgg(frames);
  return {bytes.begin(), bytes.end()};
}

inline std::string DefinitionJson(std::string_view id, std::string_view title = "Title") {
  return fmt::format(R"({{"trackId":{{"trackId":"{}"}},"tagLibTitle":"{}","bpm":120}})", id, title);
}

class ContentTest : public WorldTest {
 protected:
  TempFolder folder;
  std::filesystem::path writable = folder / "writable";
  std::filesystem::path packed = folder / "packed";
  LogCapture log;

  void SetUp() override {
    std::filesystem::create_directories(writable);
    std::filesystem::create_directories(packed / "GameData");
    Tools::DataFolders::Set(writable, packed);
  }

  /// A package of `entries` in the packed "GameData" folder.
  void PackPackage(const std::string& fileName,
                   const std::vector<Tabrix::IO::PackageEntry>& entries) {
    Tabrix::IO::WritePackage(packed / "GameData" / fileName, entries);
  }
  void WritePackageTo(const std::filesystem::path& path,
                      const std::vector<Tabrix::IO::PackageEntry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    Tabrix::IO::WritePackage(path, entries);
  }
  /// An index naming no workouts, as entry 0.
  static Tabrix::IO::PackageEntry Index(std::string_view displayName = "Pack") {
    return {EntryId(0), "PackageIndex.json",
            fmt::format(R"({{"packageName":"{0}","displayName":"{0}","workoutList":[]}})",
                        displayName)};
  }
  void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(path, text));
  }
};

}  // namespace kordo::testing

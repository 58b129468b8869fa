#include "core/tools/data_folders.h"

namespace Tools {
namespace {
// Settings of the process rather than state of one world, so they outlive a world's end.
std::filesystem::path& WritableFolder() {
  static std::filesystem::path folder;
  return folder;
}
std::filesystem::path& PackedFolder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

void DataFolders::Set(std::filesystem::path writable, std::filesystem::path packed) {
  WritableFolder() = std::move(writable);
  PackedFolder() = std::move(packed);
}

const std::filesystem::path& DataFolders::Writable() {
  return WritableFolder();
}

const std::filesystem::path& DataFolders::Packed() {
  return PackedFolder();
}

}  // namespace Tools

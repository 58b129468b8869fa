/*
 * Full paths are built from DataFolders on each call, so they follow a later DataFolders::Set, and
 * Exists tests exactly the path that FullPath returns.
 */
#include "core/tools/data_paths.h"

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"

namespace Tools {

std::string PersistentDataPath::FullPath() const {
  return DataFolders::Writable().string() + "\\" + _relativePath;
}

bool PersistentDataPath::Exists() const {
  return platform::IsFile(FullPath());
}

std::string StreamingAssetPath::FullPath() const {
  return (DataFolders::Packed() / _relativePath).string();
}

bool StreamingAssetPath::Exists() const {
  return platform::IsFile(FullPath());
}

}  // namespace Tools

// File names below the two data folders, as the scenes store them.
#pragma once

#include <string>

namespace Tools {

/// A file under the writable data folder.
class PersistentDataPath {
 public:
  PersistentDataPath() = default;
  explicit PersistentDataPath(std::string relativePath) : _relativePath(std::move(relativePath)) {}

  /// The folder, one backslash and the relative path, joined as text. Files already stored
  /// through this holder carry that name, so the join stays a backslash on every system (where
  /// it is an ordinary character the file lies beside the folder, its name starting with the
  /// folder's own name).
  std::string FullPath() const;
  bool Exists() const;

  std::string _relativePath;
};

/// A file under the data folder packed with the application.
class StreamingAssetPath {
 public:
  StreamingAssetPath() = default;
  explicit StreamingAssetPath(std::string relativePath) : _relativePath(std::move(relativePath)) {}

  /// Joined with the system's folder separator.
  std::string FullPath() const;
  bool Exists() const;

  std::string _relativePath;
};

}  // namespace Tools

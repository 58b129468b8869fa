// The read-only data the game ships with (content packages, string tables, tools), found under
// one root folder by paths relative to it such as "GameData/KordoMainPackage.vtl".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/result.h"

namespace platform {

class PackedData {
 public:
  PackedData() = default;
  explicit PackedData(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  /// The full path of `relative`, whose parts are separated by "/". Refused when it is absolute,
  /// or any part is empty, ".", ".." or otherwise not a plain name, so it cannot leave the root.
  Result<std::filesystem::path> Resolve(std::string_view relative) const;

  /// Whether a file is there (a folder is not).
  bool Exists(std::string_view relative) const;
  Result<std::string> Read(std::string_view relative, std::uintmax_t maxBytes = kNoSizeCap) const;
  /// The entries directly in a folder, as paths relative to the root ("GameData/DLCPack_1.vtl"),
  /// sorted. An empty `relative` lists the root itself.
  Result<std::vector<std::string>> List(std::string_view relative,
                                        const ListOptions& options = {}) const;

 private:
  std::filesystem::path root_;
};

}  // namespace platform

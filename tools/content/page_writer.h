// Builds a page database file from named entries, for the content builder: the packages the game
// opens are made here. Entries keep the order they are given in listings; the identifier tree
// below the file's deleted root sentinel is balanced, so no search walks far.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/pagestore/guid.h"

namespace Tabrix::IO {

struct PackageEntry {
  Guid id;
  /// "PackageIndex.json": name and extension split at the last dot, cut at 41 and 5 bytes.
  std::string name;
  std::string data;
};

/// The file's bytes. Raises `std::invalid_argument` for two entries of one identifier, for the
/// sentinel's identifier (7f7f7f7f-…, which no search could reach), and for data of 4 GiB or more.
std::string BuildPackage(const std::vector<PackageEntry>& entries);

/// Writes `BuildPackage(entries)` to `path`, replacing what was there whole or not at all; raises
/// `std::runtime_error` when the file system fails.
void WritePackage(const std::filesystem::path& path, const std::vector<PackageEntry>& entries);

}  // namespace Tabrix::IO

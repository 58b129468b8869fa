// Whole-file reads and writes and the folder helpers the game needs. A file the game writes is
// replaced atomically: a reader, or a crash half-way, sees the old content or the new, never a mix.
// A path built from a name that came from outside goes through PathInFolder (path_in_folder.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/result.h"

namespace platform {

inline constexpr std::uintmax_t kNoSizeCap = std::numeric_limits<std::uintmax_t>::max();

/// The file's bytes; fails when it is missing, unreadable, or larger than `maxBytes`.
Result<std::string> ReadFile(const std::filesystem::path& path,
                             std::uintmax_t maxBytes = kNoSizeCap);

/// Replaces the file with `bytes`: written to a temporary file in the same folder, synced, renamed
/// over the old one, and the folder synced. On failure the old file stays as it was and no
/// temporary file is left. The folder must exist; an existing file keeps its permissions.
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporary files that writes cut short by a crash or a kill left in `folder` and
/// the folders below it; a writer's that still runs stay. Returns how many were removed.
int RemoveAbandonedWrites(const std::filesystem::path& folder);

/// Adds `bytes` at the end of the file, creating it when missing.
Status AppendFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether anything (file or folder) is there.
bool Exists(const std::filesystem::path& path);
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

Result<std::uintmax_t> FileSize(const std::filesystem::path& path);
Result<std::chrono::system_clock::time_point> ModificationTime(const std::filesystem::path& path);

/// Creates the folder and any missing folders above it; succeeds when it already exists.
Status CreateFolders(const std::filesystem::path& path);

enum class EntryKind { File, Folder };

struct ListOptions {
  EntryKind kind = EntryKind::File;
  /// Only files whose extension is one of these, compared exactly, with the dot (".wav"). Empty:
  /// every file. A name ending in ".wave" is not a ".wav".
  std::vector<std::string> extensions{};
  /// Names beginning with "." are left out unless asked for.
  bool includeHidden = false;
};

/// The full paths of the files or folders directly in `folder`, sorted by name (byte order).
Result<std::vector<std::filesystem::path>> ListFolder(const std::filesystem::path& folder,
                                                      const ListOptions& options = {});

/// Removes a file or an empty folder; a path where nothing is succeeds.
Status Remove(const std::filesystem::path& path);

/// Moves a file or folder, replacing a file at `to`; both must be on one file system.
Status Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Copies a file, replacing `to` atomically.
Status CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform

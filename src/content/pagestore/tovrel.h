// A page database file opened as a store of named entries: content packages are read through it.
// It finds an entry by identifier, lists every entry, and copies an entry's bytes into a stream.
// Opened for writing it holds the file's write lock until disposed, which keeps a second writer
// (in this or another process) out; reading changes nothing in the file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "content/pagestore/engine.h"
#include "content/pagestore/entry_info.h"
#include "content/pagestore/guid.h"
#include "content/pagestore/tovrel_exception.h"
#include "platform/files/file.h"

namespace Tabrix::IO {

enum class FileAccess { Read, Write, ReadWrite };

class Tovrel {
 public:
  /// Opens the store, creating the empty file first when none is there. Raises `TovrelException`
  /// for a file that is no archive of this version or a write lock held too long, and
  /// `std::runtime_error` when the file system fails; no store results then.
  Tovrel(const std::filesystem::path& fileName, FileAccess fileAccess, LockRetry lockRetry = {});
  /// Disposes when that was not done.
  ~Tovrel();
  Tovrel(const Tovrel&) = delete;
  Tovrel& operator=(const Tovrel&) = delete;

  /// Appends the entry's data to `output` and tells what it was; nothing, and `output` untouched,
  /// when there is no such entry. An error (a damaged chain) may come after part of the entry was
  /// written; the store stays usable.
  std::optional<EntryInfo> Read(const Guid& id, std::ostream& output);
  /// The same, appending to a string: the quick way to take a whole entry into memory.
  std::optional<EntryInfo> Read(const Guid& id, std::string& output);
  /// Every entry: the root index page's in node order, then each following page's.
  std::vector<EntryInfo> ListFiles();

  /// Writes back what is dirty, releases the write lock and closes the file. Later calls do
  /// nothing, as do reads and listings after it (they raise).
  void Dispose();

  /// Writes the 227-byte empty file. When a file is there: nothing with `ignoreIfExists`,
  /// otherwise "Database file {0} already exists".
  static void CreateEmptyFile(const std::filesystem::path& dbFileName, bool ignoreIfExists = true);

 private:
  Engine& Opened();

  std::optional<platform::File> _fileStream;
  std::unique_ptr<Engine> _engine;
};

}  // namespace Tabrix::IO

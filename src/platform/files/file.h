// A file held open for reading and writing at given offsets, shared with other openers in this
// and other processes, with advisory locks on single bytes that every other opener sees (the
// page database keeps a second writer out this way).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

class File {
 public:
  enum class Access { Read, ReadWrite };

  /// Opens an existing file; with `create`, a missing one is created empty (ReadWrite only).
  static Result<File> Open(const std::filesystem::path& path, Access access, bool create = false);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  /// Closing releases the locks this opening holds.
  ~File();

  const std::filesystem::path& Path() const { return path_; }

  /// Reads up to `out.size()` bytes at `offset`; fewer only at the end of the file.
  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<char> out);
  /// Writes all of `bytes` at `offset`, growing the file as needed.
  Status WriteAt(std::uint64_t offset, std::string_view bytes);
  Result<std::uint64_t> Size() const;
  Status Truncate(std::uint64_t size);
  /// Waits until what was written is on the disk.
  Status Sync();

  /// Tries to lock the byte at `offset` for this opening alone, without waiting: true when taken,
  /// false when another opening holds it (in this process or another), an error otherwise.
  /// Taking a lock this opening already holds succeeds. Needs ReadWrite.
  Result<bool> LockByte(std::uint64_t offset);
  Status UnlockByte(std::uint64_t offset);

 private:
  File(int fd, std::filesystem::path path, Access access);
  void Close();

  int fd_ = -1;
  std::filesystem::path path_;
  Access access_ = Access::Read;
};

}  // namespace platform

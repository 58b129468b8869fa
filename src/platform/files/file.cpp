/*
 * Wraps one POSIX descriptor in a movable File and turns failed system calls into errors that name
 * the path. Reads and writes carry their own offset, so they do not depend on a shared file
 * position. Byte locks belong to the opening behind the descriptor: moving a File takes them
 * along, and closing it gives them up. A moved-from File holds -1 and is fit only to be destroyed
 * or assigned to.
 */
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <fmt/format.h>

namespace platform {
namespace {

Error FileError(std::string_view what, const std::filesystem::path& path, int errorNumber) {
  return SystemError(fmt::format("{} {}", what, path.string()), errorNumber);
}

// Locks that belong to one opening, not to the process, so that two openings in one process
// exclude each other just as two processes do, and closing one opening frees only its own.
Result<bool> SetByteLock(int fd, std::uint64_t offset, short type) {
  // The braces also zero l_pid, which the F_OFD commands require.
  struct flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = 1;
  while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    // Another opening holds the byte: an ordinary answer, not an error.
    if (errno == EAGAIN || errno == EACCES) return false;
    return Error{std::generic_category().message(errno)};
  }
  return true;
}

}  // namespace

Result<File> File::Open(const std::filesystem::path& path, Access access, bool create) {
  if (create && access != Access::ReadWrite) {
    return Error{fmt::format("Cannot create {} when opening it for reading", path.string())};
  }
  int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  if (create) flags |= O_CREAT;
  int fd = open(path.c_str(), flags, 0644);
  if (fd < 0) return FileError("Could not open", path, errno);
  struct stat info{};
  // The system lets a directory be opened for reading, so it is turned away here instead of at the
  // first read.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    return FileError("Could not open", path, EISDIR);
  }
  return File(fd, path, access);
}

File::File(int fd, std::filesystem::path path, Access access)
    : fd_(fd), path_(std::move(path)), access_(access) {}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), access_(other.access_) {}

File& File::operator=(File&& other) noexcept {
  // Without this test, a self-move would close the descriptor and lose it.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    access_ = other.access_;
  }
  return *this;
}

File::~File() {
  Close();
}

void File::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

Result<std::size_t> File::ReadAt(std::uint64_t offset, std::span<char> out) {
  std::size_t done = 0;
  // pread may return less than asked, so it repeats until out is full or a read gives 0. With 100
  // bytes in the file, reading 32 at offset 90 gets 10, then 0, and returns 10.
  while (done < out.size()) {
    ssize_t count =
        pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (count < 0) {
      if (errno == EINTR) continue;
      return FileError("Could not read", path_, errno);
    }
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  return done;
}

Status File::WriteAt(std::uint64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  // Repeats after a partial write. On an error, the bytes already written stay in the file.
  while (done < bytes.size()) {
    ssize_t count =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (count < 0) {
      if (errno == EINTR) continue;
      return FileError("Could not write", path_, errno);
    }
    done += static_cast<std::size_t>(count);
  }
  return {};
}

Result<std::uint64_t> File::Size() const {
  struct stat info{};
  if (fstat(fd_, &info) != 0) return FileError("Could not read the size of", path_, errno);
  return static_cast<std::uint64_t>(info.st_size);
}

Status File::Truncate(std::uint64_t size) {
  // A size beyond the present end grows the file with zeros.
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) {
    return FileError("Could not truncate", path_, errno);
  }
  return {};
}

Status File::Sync() {
  if (fsync(fd_) != 0) return FileError("Could not sync", path_, errno);
  return {};
}

Result<bool> File::LockByte(std::uint64_t offset) {
  // The system grants a write lock only on a descriptor open for writing; testing first gives a
  // clearer message.
  if (access_ != Access::ReadWrite) {
    return Error{fmt::format("Could not lock {}: it is open for reading only", path_.string())};
  }
  auto locked = SetByteLock(fd_, offset, F_WRLCK);
  // Tests for an error, not for the bool inside: a byte held elsewhere passes this and is returned
  // as false.
  if (!locked) {
    return Error{fmt::format("Could not lock {}: {}", path_.string(), locked.ErrorMessage())};
  }
  return locked;
}

Status File::UnlockByte(std::uint64_t offset) {
  // Unlocking a byte that is not locked succeeds as well.
  auto unlocked = SetByteLock(fd_, offset, F_UNLCK);
  if (!unlocked) {
    return Error{fmt::format("Could not unlock {}: {}", path_.string(), unlocked.ErrorMessage())};
  }
  return {};
}

}  // namespace platform

/*
 * Wraps POSIX calls and std::filesystem so that failures come back as a Status or Result with the
 * path in the message, not as exceptions. WriteFileAtomic and CopyFile both fill a temporary file
 * beside the target and then rename it over the target, so the old content stays in place until
 * the new is complete. TemporaryPathFor puts the process id into that temporary name, and
 * RemoveAbandonedWrites later reads it back through WriterOf to tell leftovers from writes in
 * progress. The two must therefore agree on the name's format. ReadFile, WriteFileAtomic and
 * AppendFile hold their descriptors in Descriptor, which closes them on early returns.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // Not copyable, since two owners would close the same number twice, and by then it could belong
  // to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  /// Closes now, reporting the error that a delayed write may only show here.
  int Close() {
    // The member becomes -1 before close runs, so the destructor does not close the number again,
    // even when this close fails.
    int result = close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Returns 0 or the errno of the failed write. One write may take fewer bytes than asked, so the
// view shrinks by what was taken: 4096 of 10000 leaves 5904 for the next turn. A signal that
// interrupts the call just repeats it.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

Error FileSystemError(std::string_view what, const fs::path& path, const std::error_code& error) {
  return Error{fmt::format("{} {}: {}", what, path.string(), error.message())};
}

Error PathError(std::string_view what, const fs::path& path, int errorNumber) {
  return SystemError(fmt::format("{} {}", what, path.string()), errorNumber);
}

// A name in the target's folder that no other writer picks at the same time.
fs::path TemporaryPathFor(const fs::path& path) {
  // The process id separates processes and the counter separates writes within this one, threads
  // included. With id 4321 and counter 7, "saves/a.json" gives "saves/.a.json.4321-7.tmp". It
  // stays in the target's folder because rename cannot cross file systems, and the leading dot
  // keeps it out of ListFolder's default results.
  static std::atomic<unsigned> counter{0};
  auto name = fmt::format(".{}.{}-{}.tmp", path.filename().string(), getpid(), counter++);
  return path.parent_path() / name;
}

fs::path FolderOf(const fs::path& path) {
  auto folder = path.parent_path();
  // A bare "a.json" has an empty parent, which open would not accept as the current folder.
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

Result<std::string> ReadFile(const fs::path& path, std::uintmax_t maxBytes) {
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return PathError("Could not open", path, errno);
  struct stat info{};
  if (fstat(fd.Get(), &info) != 0) return PathError("Could not read", path, errno);
  if (S_ISDIR(info.st_mode)) return PathError("Could not read", path, EISDIR);
  // Checked before the reserve below, so an oversized file costs no memory. A file of exactly
  // maxBytes passes.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Error{fmt::format("Could not read {}: it holds {} bytes, more than the {} allowed",
                             path.string(), info.st_size, maxBytes)};
  }
  std::string bytes;
  // The size is just a hint for the allocation; the loop reads until end of file, whatever fstat
  // reported.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    ssize_t count = read(fd.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return PathError("Could not read", path, errno);
    }
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    // A file that grows while it is read is still held to the cap.
    if (bytes.size() > maxBytes) {
      return Error{fmt::format("Could not read {}: it holds more than the {} bytes allowed",
                               path.string(), maxBytes)};
    }
  }
  return bytes;
}

Status WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  if (path.filename().empty())
    return Error{fmt::format("Cannot write {}: no file name", path.string())};
  struct stat existing{};
  mode_t mode = 0644;
  // When stat fails the target is taken as new: mode stays 0644 and existing stays zeroed, which
  // the fchmod step below relies on to tell the two cases apart.
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return PathError("Could not replace", path, EISDIR);
    mode = existing.st_mode & 07777;
  }

  auto temporary = TemporaryPathFor(path);
  // O_EXCL makes open fail if the name is already taken, so bytes are never written into a file
  // someone else made. That failure returns directly, without the unlink in fail.
  Descriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!fd.Valid()) return PathError("Could not write", path, errno);
  // Takes the error number by value, so errno is read before unlink can change it.
  auto fail = [&](int errorNumber) -> Status {
    unlink(temporary.c_str());
    return PathError("Could not write", path, errorNumber);
  };
  // The mode given to open is narrowed by the umask; an existing file keeps its own.
  if (existing.st_mode != 0 && fchmod(fd.Get(), mode) != 0) return fail(errno);
  if (int error = WriteAll(fd.Get(), bytes)) return fail(error);
  // The data must reach the disk before the rename; otherwise a crash could leave the new name
  // pointing at missing content.
  if (fsync(fd.Get()) != 0) return fail(errno);
  if (int error = fd.Close()) return fail(error);
  if (rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);

  // The rename itself lasts only once the folder is on disk too.
  Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The result is ignored because the file has already been replaced by now, and reporting a
  // failure would suggest the old one was still there.
  if (folder.Valid()) fsync(folder.Get());
  return {};
}

namespace {

/// The process that made a temporary name of TemporaryPathFor's, ".NAME.PID-N.tmp", or 0.
pid_t WriterOf(const std::string& name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() < 8 || name.front() != '.' || !name.ends_with(kEnd)) return 0;
  const std::string stem = name.substr(0, name.size() - kEnd.size());
  const auto dash = stem.rfind('-');
  // Searching backwards from the dash keeps dots in NAME apart from the one before the id. For
  // ".save.json.4321-7.tmp" the dash is at 15 and the dot at 10, so the id is the 4 characters
  // from 11, "4321".
  const auto dot = stem.rfind('.', dash);
  // A dot at 0 means there is no NAME between the leading dot and the id, as in ".4321-7.tmp".
  if (dash == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= dash) {
    return 0;
  }
  const auto digits = [](std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string pid = stem.substr(dot + 1, dash - dot - 1);
  // Nine digits at most keep the number within a 32-bit pid_t.
  if (!digits(pid) || !digits(std::string_view(stem).substr(dash + 1)) || pid.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(pid));
}

}  // namespace

int RemoveAbandonedWrites(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened gives 0, and an error while advancing ends the walk with the
  // count so far.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const pid_t writer = WriterOf(it->path().filename().string());
    // Files of this process are left alone, as another thread may be writing one right now. An id
    // of 0 must not reach kill, where it means the whole process group.
    if (writer <= 0 || writer == getpid()) continue;
    // A writer that still runs (or that we may not signal) keeps its file.
    if (kill(writer, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (fs::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

Status AppendFile(const fs::path& path, std::string_view bytes) {
  // O_APPEND places each write at the current end, even if another process has added to the file
  // meanwhile. The file is changed in place, so a failure half-way leaves the bytes already
  // written.
  Descriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.Valid()) return PathError("Could not open", path, errno);
  if (int error = WriteAll(fd.Get(), bytes)) return PathError("Could not append to", path, error);
  if (int error = fd.Close()) return PathError("Could not append to", path, error);
  return {};
}

bool Exists(const fs::path& path) {
  std::error_code error;
  // The error is dropped on purpose: a path that cannot be examined counts as absent. IsFile and
  // IsFolder answer false in the same way.
  return fs::exists(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

Result<std::uintmax_t> FileSize(const fs::path& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  if (error) return FileSystemError("Could not read the size of", path, error);
  return size;
}

Result<std::chrono::system_clock::time_point> ModificationTime(const fs::path& path) {
  struct stat info{};
  if (stat(path.c_str(), &info) != 0) {
    return PathError("Could not read the modification time of", path, errno);
  }
  // Seconds and nanoseconds are summed first and then cut to the clock's own tick, which may be
  // coarser.
  auto since =
      std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

Status CreateFolders(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return FileSystemError("Could not create the folder", path, error);
  // Catches something at the path that is not a folder, even when create_directories reported no
  // error.
  if (!fs::is_directory(path, error)) {
    return Error{
        fmt::format("Could not create the folder {}: a file is in the way", path.string())};
  }
  return {};
}

Result<std::vector<fs::path>> ListFolder(const fs::path& folder, const ListOptions& options) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return FileSystemError("Could not list", folder, error);
  std::vector<fs::path> result;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    const auto& path = it->path();
    auto name = path.filename().string();
    if (!options.includeHidden && name.starts_with('.')) continue;
    // Kept apart from the iteration's error, so one entry whose kind cannot be read is skipped
    // without failing the whole listing.
    std::error_code kindError;
    bool isFolder = it->is_directory(kindError);
    if (options.kind == EntryKind::Folder) {
      if (!isFolder) continue;
    } else {
      if (isFolder || !it->is_regular_file(kindError)) continue;
      // Extensions count for files alone. The last one is compared with case, so "a.tar.gz"
      // matches ".gz" and "A.WAV" does not match ".wav".
      if (!options.extensions.empty() &&
          std::find(options.extensions.begin(), options.extensions.end(),
                    path.extension().string()) == options.extensions.end()) {
        continue;
      }
    }
    result.push_back(path);
  }
  // A failed increment turns the iterator into the end iterator, so a broken listing leaves the
  // loop like a finished one and is told apart here.
  if (error) return FileSystemError("Could not list", folder, error);
  std::sort(result.begin(), result.end());
  return result;
}

Status Remove(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) return FileSystemError("Could not remove", path, error);
  return {};
}

Status Rename(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) {
    return SystemError(fmt::format("Could not move {} to {}", from.string(), to.string()), errno);
  }
  return {};
}

Status CopyFile(const fs::path& from, const fs::path& to) {
  auto temporary = TemporaryPathFor(to);
  std::error_code error;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
  // The rename runs only after a complete copy. If either step fails, the shared error leads to
  // the cleanup below, and `to` has not been touched.
  if (!error) fs::rename(temporary, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Error{
        fmt::format("Could not copy {} to {}: {}", from.string(), to.string(), error.message())};
  }
  return {};
}

}  // namespace platform

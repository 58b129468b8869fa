// Preloaded into a program that the tests kill: on the Nth write into a file whose name holds
// the text in KORDO_DIE_WRITING (N from KORDO_DIE_AT_WRITE, 1 unless told), it writes half of
// the bytes, says so on standard error and dies by SIGKILL, as a program does when the power
// goes in the middle of a save. Every other write goes through untouched.
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

WriteFunction RealWrite() {
  static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  return real;
}

bool WritesTheWatchedFile(int fd, const char* watched) {
  struct stat info{};
  if (fd <= 2 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  const char* name = std::strrchr(path, '/');
  return std::strstr(name ? name + 1 : path, watched) != nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* bytes,
                                                                size_t count) {
  static std::atomic<long> writes{0};
  const char* watched = std::getenv("KORDO_DIE_WRITING");
  if (watched && *watched && count > 1 && WritesTheWatchedFile(fd, watched)) {
    const char* at = std::getenv("KORDO_DIE_AT_WRITE");
    const long deadly = at ? std::atol(at) : 1;
    if (++writes == deadly) {
      RealWrite()(fd, bytes, count / 2);
      static const char kSaid[] = "Killed in the middle of a write\n";
      RealWrite()(2, kSaid, sizeof kSaid - 1);
      kill(getpid(), SIGKILL);
    }
  }
  return RealWrite()(fd, bytes, count);
}

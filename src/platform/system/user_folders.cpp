#include "platform/system/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/system/environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The user-dirs file is a few lines; a larger one is not that file.
constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;

fs::path ConfigFolder(const fs::path& home) {
  auto configured = EnvironmentVariable("XDG_CONFIG_HOME");
  if (configured && fs::path(*configured).is_absolute()) return *configured;
  return home / ".config";
}

// The documents entry of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute
// path, one assignment a line, "#" starting a comment.
std::optional<fs::path> UserDirsDocuments(const fs::path& home) {
  auto text = ReadFile(ConfigFolder(home) / "user-dirs.dirs", kMaxUserDirsBytes);
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty()) {
    auto end = rest.find('\n');
    auto line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    auto close = line.find('"');
    if (close == std::string_view::npos) continue;
    auto value = line.substr(0, close);
    if (value.starts_with("$HOME")) {
      auto below = value.substr(5);
      if (!below.empty() && below[0] != '/') continue;
      below.remove_prefix(std::min(below.find_first_not_of('/'), below.size()));
      // A documents entry that is the home itself means the desktop has none.
      if (below.empty()) return std::nullopt;
      return home / below;
    }
    if (value.starts_with('/')) return fs::path(value);
  }
  return std::nullopt;
}

}  // namespace

fs::path HomeFolder() {
  if (auto home = EnvironmentVariable("HOME"); home && !home->empty()) return *home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir) {
    return found->pw_dir;
  }
  return "/";
}

fs::path DocumentsFolder() {
  auto home = HomeFolder();
  if (auto documents = UserDirsDocuments(home); documents && IsFolder(*documents)) {
    return *documents;
  }
  if (IsFolder(home / "Documents")) return home / "Documents";
  return home;
}

}  // namespace platform

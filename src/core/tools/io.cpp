/*
 * File helpers over the platform's file layer. Writing passes the platform's status back to the
 * caller, whereas listing and deleting log a failure and carry on, so an empty list can also mean
 * that the folder could not be read. File listings filter names through MatchesPattern and are
 * then sorted without regard to letter case.
 */
#include "core/tools/io.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/tools/png_files.h"
#include "platform/files/file_system.h"

namespace Tools {

platform::Status IO::SaveToPng(const engine::Texture& tex, const std::string& path) {
  return Util::SavePNG(path, tex);
}

platform::Status IO::WriteStringToDisk(const std::string& filename, std::string_view content) {
  return platform::WriteFileAtomic(filename, content);
}

void IO::DeleteFilesWithExtension(const std::string& directory, std::string_view extension) {
  // The dot is added here, so callers pass "png" rather than ".png". Hidden files are deleted too.
  auto files = platform::ListFolder(
      directory, {.extensions = {"." + std::string(extension)}, .includeHidden = true});
  if (!files) {
    platform::Log::Error("{}", files.ErrorMessage());
    return;
  }
  for (const auto& file : *files) {
    if (auto removed = platform::Remove(file); !removed) {
      platform::Log::Warning("{}", removed.ErrorMessage());
    }
  }
}

namespace {

// Folds ASCII letters only; other bytes compare as they are.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// In the order a reader looks for a name: "b.mp3" before "LOUD.MP3", whatever the case.
bool ReadingOrder(const std::string& a, const std::string& b) {
  const auto lower = [](char x, char y) { return Lower(x) < Lower(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower)) return false;
  // Names that differ only in case fall back to byte order, so "A.mp3" comes before "a.mp3" and
  // the sorted result does not depend on the listing order.
  return a < b;
}

}  // namespace

// Works in one loop without recursion. For "a.b.mp3" against "*.mp3", the star first takes
// nothing, then grows by one character at each mismatch until it covers "a.b" and the rest matches
// ".mp3".
bool IO::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point for the last "*".
  std::size_t n = 0, p = 0, starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the star and lets it match nothing at first; p moves on to what follows it.
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      // Mismatch after a star: the star takes one more character and the rest of the pattern
      // starts again from there.
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // With the name used up, only trailing stars may remain, so "a" matches "a*" but not "a?".
  return p == pattern.size();
}

std::vector<std::string> IO::GetVisibleFiles(const std::string& path, std::string_view fileFilter) {
  std::vector<std::string> found;
  auto files = platform::ListFolder(path);
  if (!files) {
    platform::Log::Error("{}", files.ErrorMessage());
    return found;
  }
  while (true) {
    const auto separator = fileFilter.find(';');
    const auto pattern = fileFilter.substr(0, separator);
    // Empty pieces, as in "*.wav;;*.mp3" or after a last ";", match nothing, and an empty filter
    // gives an empty list.
    if (!pattern.empty()) {
      for (const auto& file : *files) {
        if (MatchesPattern(file.filename().string(), pattern)) found.push_back(file.string());
      }
    }
    if (separator == std::string_view::npos) break;
    fileFilter.remove_prefix(separator + 1);
  }
  std::sort(found.begin(), found.end(), ReadingOrder);
  return found;
}

std::vector<std::string> IO::GetVisibleDirectories(const std::string& path) {
  std::vector<std::string> found;
  auto folders = platform::ListFolder(path, {.kind = platform::EntryKind::Folder});
  if (!folders) {
    platform::Log::Error("{}", folders.ErrorMessage());
    return found;
  }
  for (const auto& folder : *folders) found.push_back(folder.string());
  return found;
}

std::vector<std::string> IO::GetDrives() {
  std::vector<std::string> drives{"/"};
  std::ifstream mounts("/proc/mounts");
  std::string device, point, rest;
  // Takes the first two words of each line; getline discards the rest so that the next read starts
  // at a device. If the file cannot be opened, only "/" is returned.
  while (mounts >> device >> point && std::getline(mounts, rest)) {
    // Keeps mounts backed by a device node, which leaves out entries such as proc or tmpfs; "/" is
    // already in the list.
    if (!device.starts_with("/dev/") || point == "/") continue;
    if (std::find(drives.begin(), drives.end(), point) == drives.end()) drives.push_back(point);
  }
  return drives;
}

}  // namespace Tools

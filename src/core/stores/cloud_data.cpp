/*
 * Turns a store name into a path in the writable folder and does the file work for
 * `CloudDataDisk`. A load passes three gates: the file can be read, its text is a JSON object with
 * "data", and the caller's `read` accepts it. A file that fails a gate is renamed, so the next
 * save under that name starts a new file.
 */
#include "core/stores/cloud_data.h"

#include <nlohmann/json.hpp>

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Vorta::Storage::detail {
namespace {

platform::Result<std::filesystem::path> StorePath(const std::string& storeName) {
  return platform::PathInFolder(Tools::DataFolders::Writable(), storeName);
}

// The first "<name>.unreadable", "<name>.unreadable-2", ... that is free, so no earlier one is
// lost.
std::filesystem::path AsideName(const std::filesystem::path& path) {
  auto aside = path;
  aside += ".unreadable";
  // With "a.unreadable" and "a.unreadable-2" both taken, the loop tries those two and stops at
  // "a.unreadable-3".
  for (int n = 2; platform::Exists(aside); ++n) {
    aside = path;
    aside += ".unreadable-" + std::to_string(n);
  }
  return aside;
}

void SetAside(const std::filesystem::path& path, const std::string& why) {
  const auto aside = AsideName(path);
  if (auto moved = platform::Rename(path, aside); !moved) {
    platform::Log::Error("{} does not hold a stored record ({}) and could not be set aside: {}",
                         path.string(), why, moved.ErrorMessage());
    return;
  }
  platform::Log::Error("{} does not hold a stored record ({}); it was set aside as {}",
                       path.string(), why, aside.filename().string());
}

}  // namespace

bool WriteStore(const std::string& storeName, std::string_view text) {
  auto path = StorePath(storeName);
  if (!path) {
    platform::Log::Error("Cannot store under the name {}: {}", storeName, path.ErrorMessage());
    return false;
  }
  if (auto written = platform::WriteFileAtomic(*path, text); !written) {
    platform::Log::Error("{}", written.ErrorMessage());
    return false;
  }
  return true;
}

ReadOutcome ReadStore(const std::string& storeName,
                      const std::function<bool(std::string_view text, std::string& error)>& read) {
  auto path = StorePath(storeName);
  if (!path) {
    platform::Log::Error("Cannot load the store named {}: {}", storeName, path.ErrorMessage());
    return ReadOutcome::Failed;
  }
  // A missing file is an outcome of its own and is not logged; there is nothing to set aside.
  if (!platform::IsFile(*path)) return ReadOutcome::Missing;
  auto text = platform::ReadFile(*path);
  if (!text) {
    // There but not to be read (its rights, the disk): what is made in its place must not be
    // written over it.
    SetAside(*path, text.ErrorMessage());
    return ReadOutcome::Failed;
  }
  // The `false` turns off exceptions: malformed text comes back as a discarded value, tested next.
  const auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("data")) {
    SetAside(*path, parsed.is_discarded() ? "not JSON" : "no \"data\" key");
    return ReadOutcome::Failed;
  }
  std::string error;
  // `read` gets the original text and parses it again; the parse above only checks the outer
  // shape.
  if (!read(*text, error)) {
    SetAside(*path, error);
    return ReadOutcome::Failed;
  }
  return ReadOutcome::Read;
}

bool ExistsStore(const std::string& storeName) {
  auto path = StorePath(storeName);
  // A name that `StorePath` refuses counts as not existing, with nothing logged.
  return path && platform::IsFile(*path);
}

void DeleteStore(const std::string& storeName) {
  auto path = StorePath(storeName);
  if (!path) return;
  if (auto removed = platform::Remove(*path); !removed) {
    platform::Log::Error("{}", removed.ErrorMessage());
  }
}

}  // namespace Vorta::Storage::detail

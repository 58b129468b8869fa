/*
 * Keeps the list of texts to translate and moves it between memory and a JSON file. Requests and
 * merges both go through InsertEntry, which holds one entry per key, keeps the list sorted and
 * sets IsDirty. SaveToFile writes only when that flag is set and clears it after a successful
 * write, so it can be called every frame.
 */
#include "services/localisation/localisation_source_database.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::Localisation {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes one leading mark if there is one; text shorter than the mark passes unchanged. The
// result points into the caller's text, which must outlive it.
std::string_view WithoutMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

}  // namespace

std::string LocalisationSourceDatabase::Now() {
  const std::tm t = Tools::SystemTime::Local(Tools::SystemTime::Now());
  // std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 print as
  // 2024-01.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", t.tm_year + 1900, t.tm_mon + 1,
                     t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::optional<LocalisationSourceDatabase> LocalisationSourceDatabase::LoadFromFile(
    const std::filesystem::path& path) {
  std::error_code ignored;
  // With the error code this call does not throw; a path that cannot be checked counts as a
  // missing file.
  if (!std::filesystem::exists(path, ignored)) return std::nullopt;
  LocalisationSourceDatabase database;
  auto text = platform::ReadFile(path);
  std::string error;
  if (text && engine::FromJson(WithoutMark(*text), database, &error)) return database;
  // A failed read never reaches the parser, so the message is taken from the read result here.
  if (!text) error = text.ErrorMessage();
  auto aside = path;
  // Appends to the file name, where the / operator would add a path component:
  // LocalisationSource.json becomes LocalisationSource.json.broken.
  aside += ".broken";
  platform::Log::Warning("The translators' collection {} cannot be read ({}); it is kept as {}",
                         path.string(), error, aside.string());
  if (auto moved = platform::Rename(path, aside); !moved) {
    platform::Log::Warning("It could not be moved aside: {}", moved.ErrorMessage());
  }
  // A fresh object, so nothing a failed parse left in `database` is carried over. It is not dirty,
  // so no new file is written until something is recorded.
  return LocalisationSourceDatabase{};
}

LocalisationSourceDatabase LocalisationSourceDatabase::LoadFromString(std::string_view json) {
  LocalisationSourceDatabase database;
  if (!engine::FromJson(WithoutMark(json), database)) return {};
  return database;
}

void LocalisationSourceDatabase::InsertEntry(const std::string& key, const std::string& original,
                                             const std::string& location,
                                             const std::string& comment) {
  auto found = std::find_if(localisations.begin(), localisations.end(),
                            [&key](const SourceEntry& entry) { return entry.key == key; });
  // Set even for a known, unchanged entry, because lastSeen moves with each request and has to be
  // saved as well.
  IsDirty = true;
  if (found == localisations.end()) {
    // The values follow the member order of SourceEntry, where the comment comes before the
    // original, unlike in this method's parameters.
    localisations.push_back({key, comment, original, Now(), {location}});
    std::sort(localisations.begin(), localisations.end(),
              [](const SourceEntry& a, const SourceEntry& b) { return a.key < b.key; });
    return;
  }
  // The first note that is not empty stays, whereas the English text further down always follows
  // the latest request.
  if (found->comment.empty() && !comment.empty()) found->comment = comment;
  if (!location.empty() && std::find(found->locations.begin(), found->locations.end(), location) ==
                               found->locations.end()) {
    found->locations.push_back(location);
  }
  if (found->original != original) {
    platform::Log::Warning("Localisation for {} has been changed from {} to {}", key,
                           found->original, original);
    found->original = original;
  }
  found->lastSeen = Now();
}

void LocalisationSourceDatabase::MergeFromFile(const std::filesystem::path& path) {
  // The file to merge is treated like the collection's own: if it cannot be parsed, it is renamed
  // too. A missing file merges nothing.
  const auto other = LoadFromFile(path);
  MergeFromDatabase(other ? &*other : nullptr);
}

void LocalisationSourceDatabase::MergeFromDatabase(const LocalisationSourceDatabase* other) {
  if (!other) return;
  for (const auto& entry : other->localisations) {
    for (const auto& location : entry.locations) {
      // InsertEntry's rules apply, so notes already here are kept, while a differing English text
      // is replaced by the other collection's.
      InsertEntry(entry.key, entry.original, location, entry.comment);
    }
  }
}

void LocalisationSourceDatabase::SaveToFile(const std::filesystem::path& path) {
  if (!IsDirty) return;
  const std::string text = std::string(kByteOrderMark) + engine::ToJson(*this);
  if (auto written = platform::WriteFileAtomic(path, text); !written) {
    platform::Log::Warning("The translators' collection was not written: {}",
                           written.ErrorMessage());
    // IsDirty stays set, so the next call tries the write again.
    return;
  }
  IsDirty = false;
}

}  // namespace Zentri::Localisation

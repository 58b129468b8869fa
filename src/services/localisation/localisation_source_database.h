// The translators' collection: with the collecting switch on, every key the game asks for is
// recorded with its English text, each place it was shown, a note for translators and when it
// was last seen, so that playing through the menus lists every text there is to translate. The
// file is rewritten at most once a frame, and only after something was recorded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/record.h"

namespace Zentri::Localisation {

struct SourceEntry {
  std::string key;
  std::string comment;
  std::string original;
  /// Local time "yyyy-MM-dd HH:mm:ssZ"; a new entry merged from nowhere holds the year 1.
  std::string lastSeen = "0001-01-01 00:00:00Z";
  std::vector<std::string> locations;

  KORDO_FIELDS(key, comment, original, lastSeen, locations)
};

class LocalisationSourceDatabase {
 public:
  /// Kept sorted by key.
  std::vector<SourceEntry> localisations;
  /// Set by every insertion, cleared by a save; not stored.
  bool IsDirty = false;

  KORDO_FIELDS(localisations)

  /// None when the file does not exist. A file that is there but does not parse is moved aside
  /// (its name plus ".broken"), so that the next save does not overwrite what it held, and an
  /// empty collection is returned.
  static std::optional<LocalisationSourceDatabase> LoadFromFile(const std::filesystem::path& path);
  /// Text that parses to nothing gives an empty collection.
  static LocalisationSourceDatabase LoadFromString(std::string_view json);

  /// Records one request of `key`.
  void InsertEntry(const std::string& key, const std::string& original, const std::string& location,
                   const std::string& comment);
  void MergeFromFile(const std::filesystem::path& path);
  void MergeFromDatabase(const LocalisationSourceDatabase* other);
  /// Writes the file (one line of JSON, UTF-8 with a byte-order mark) when dirty.
  void SaveToFile(const std::filesystem::path& path);

  /// Now, as `lastSeen` holds it.
  static std::string Now();
};

}  // namespace Zentri::Localisation

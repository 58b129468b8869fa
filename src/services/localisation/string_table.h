// The master string table packed with the application: for each upper-case key, one text per
// language. Its JSON member names are the field names below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/records/record.h"
#include "platform/files/result.h"

namespace Zentri::Localisation {

struct LocalisationEntry {
  std::string language;
  std::string text;

  KORDO_FIELDS(language, text)
};

struct LocalisationKeyEntry {
  std::string key;
  std::vector<LocalisationEntry> localeEntries;

  KORDO_FIELDS(key, localeEntries)
};

struct LocalisationMasterDatabase {
  std::vector<LocalisationKeyEntry> localeKeys;

  KORDO_FIELDS(localeKeys)

  /// Parses the table's JSON text.
  static platform::Result<LocalisationMasterDatabase> LoadFromAsset(std::string_view text);
};

/// A language the game offers. `steamLookup` is a second name of it (a platform's language word)
/// that is accepted wherever a locale name is.
struct SupportedLanguage {
  std::string name;            // "en-EN": the language part of lookup keys, stored in profiles
  std::string systemLanguage;  // the system's ISO 639 code that selects it at start: "en"
  std::string steamLookup;     // "english"
  bool availableOnPSVR = true;
  bool availableOnQuest = true;
};

/// English, French, German, Spanish and Japanese, in display order.
std::vector<SupportedLanguage> DefaultLanguages();

}  // namespace Zentri::Localisation

/*
 * Loads the string table, chooses the locale and answers text lookups. StartUp waits for the
 * headset and the constants, fills `translations` with language names and then with the table's
 * texts, and selects the first locale last. That one map serves both ChangeLocale, which resolves
 * language names in it, and GetLocalisedString, which looks up "KEY:locale". While collecting,
 * each lookup with a key is also recorded in the source database, which Update and OnDestroy write
 * out.
 */
#include "services/localisation/localisation_manager.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/constants/constants.h"
#include "core/tools/data_folders.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "platform/system/system_language.h"

namespace Zentri::Localisation {

std::string UpperCase(std::string_view text) {
  std::string out;
  // The root locale keeps keys independent of the system's language; under Turkish rules "i" would
  // become a dotted capital and the key would no longer match the table.
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

bool OfferedOn(const SupportedLanguage& language, HeadsetKind headset) {
  switch (headset) {
    case HeadsetKind::Console:
      return language.availableOnPSVR;
    case HeadsetKind::Standalone:
      return language.availableOnQuest;
    case HeadsetKind::Other:
      return true;
  }
  // Reached only by a value outside the three enumerators, which is treated like Other.
  return true;
}

void LocalisationManager::Awake() {
  if (*instance && *instance != this) {
    platform::Log::Error("Trying to create a second instance of LocalisationManager");
    engine::Destroy(gameObject);
    return;
  }
  instance = this;
  // ChangeLocale ignores the locale already set, so this placeholder makes sure that the first
  // real choice, English included, raises the event.
  currentLocale = "none";
  StartRoutine(StartUp());
}

void LocalisationManager::Update() {
  // Cheap on most frames, because SaveToFile returns at once when nothing was recorded; many
  // lookups in one frame end in a single write.
  if (localisationSourceDatabase_) localisationSourceDatabase_->SaveToFile(SourceDatabaseFile());
}

void LocalisationManager::OnDestroy() {
  if (*instance == this) {
    // Saves what was recorded after the last Update.
    if (localisationSourceDatabase_) Update();
    instance = nullptr;
  }
}

std::filesystem::path LocalisationManager::SourceDatabaseFile() const {
  if (!sourceDatabasePath.empty()) return sourceDatabasePath;
  return Tools::DataFolders::Writable() / "LocalisationSource.json";
}

engine::Routine LocalisationManager::StartUp() {
  // The function itself may not be set yet, so that is tested before it is called.
  co_await engine::Until([] { return *activeHeadset && (*activeHeadset)().has_value(); });
  const HeadsetKind headset = *(*activeHeadset)();
  AddLanguages(headset);
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  if ((*Constants::instance)->generateDatabase) {
    // Collecting needs the switch and an existing file: LoadFromFile gives none for a missing
    // file, and the optional then stays empty.
    localisationSourceDatabase_ = LocalisationSourceDatabase::LoadFromFile(SourceDatabaseFile());
  }
  LoadMasterDatabase();
  // Comes last because ChangeLocale resolves names through the map and its listeners may ask for
  // texts right away.
  ChangeLocale(StartLocale(headset));
}

void LocalisationManager::Add(std::string key, std::string text, std::string_view what) {
  // emplace leaves an existing entry alone, so the first text for a key wins. The key is passed as
  // a copy because the message below still needs it.
  const auto [at, added] = translations.emplace(key, std::move(text));
  if (!added) {
    platform::Log::Error("The string table holds {} {} twice; the second is skipped", what, key);
  }
}

void LocalisationManager::AddLanguages(HeadsetKind headset) {
  locals.clear();
  for (const auto& language : supportedLanguages) {
    if (!OfferedOn(language, headset)) continue;
    // Both names lead to `name`, so currentLocale ends up with the form used in the table's keys
    // whichever of them a caller passes. A second name equal to one already in the map is reported
    // and skipped.
    if (!language.steamLookup.empty()) Add(language.steamLookup, language.name, "the language");
    Add(language.name, language.name, "the language");
    locals.push_back(language.name);
  }
}

void LocalisationManager::LoadMasterDatabase() {
  auto text = Tools::DataFolders::PackedReader().Read(masterDatabaseAsset);
  // Without a table the language names stay in the map, so locales can still be changed and
  // lookups fall back to the caller's text.
  if (!text) {
    platform::Log::Error("The string table cannot be read: {}", text.ErrorMessage());
    return;
  }
  auto database = LocalisationMasterDatabase::LoadFromAsset(*text);
  if (!database) {
    platform::Log::Error("{}", database.ErrorMessage());
    return;
  }
  for (auto& keyEntry : database->localeKeys) {
    for (auto& entry : keyEntry.localeEntries) {
      // For key "PLAY" and language "en-EN" this stores "PLAY:en-EN". Lookups put their key in
      // capitals but the table's key is taken as it stands, so one with small letters is never
      // found.
      Add(keyEntry.key + ":" + entry.language, std::move(entry.text), "the entry");
    }
  }
}

std::string LocalisationManager::StartLocale(HeadsetKind headset) const {
  const auto device = platform::CurrentSystemLanguage().language;
  for (const auto& language : supportedLanguages) {
    if (language.systemLanguage != device) continue;
    // The first entry for the system's language decides; if this headset does not offer it,
    // English is used and later entries are not tried.
    return OfferedOn(language, headset) ? language.name : kFallbackLocale;
  }
  return kFallbackLocale;
}

bool LocalisationManager::ChangeLocale(const std::string& newLocale) {
  if (newLocale.empty() || newLocale == currentLocale) return false;
  const auto known = translations.find(newLocale);
  currentLocale = known != translations.end() ? known->second : kFallbackLocale;
  // Raised after currentLocale is set, so that listeners fetching their texts again get the new
  // language.
  onChangeLocaleEvent->Invoke();
  return true;
}

void LocalisationManager::ProfileChanged(const std::string& profileLocale) {
  ChangeLocale(profileLocale);
}

std::string LocalisationManager::GetLocalisedString(std::string_view key,
                                                    const std::string& original,
                                                    std::string_view location,
                                                    std::string_view comment) const {
  // Texts without a key leave here, before they could enter the translators' collection.
  if (key.empty()) return original;
  const std::string upper = UpperCase(key);
  std::string fallback = original;
  if (localisationSourceDatabase_) {
    if (upper != key) {
      platform::Log::Warning("Badly formatted locale lookup found at {}", location);
    }
    localisationSourceDatabase_->InsertEntry(upper, original, std::string(location),
                                             std::string(comment));
    // Texts the table lacks stand out while collecting.
    fallback = "[" + original + "]";
  }
  if (*Constants::instance && (*Constants::instance)->showLocalisations) {
    // Marks each text that passes through the lookup and skips the translations. "Play" shows as
    // ***Play***, or as ***[Play]*** while collecting.
    return "***" + fallback + "***";
  }
  // In English the caller's text is already a valid answer, which a table entry replaces. In
  // another locale the candidate starts empty, so a missing or empty translation goes on to the
  // English entry below.
  std::string candidate = currentLocale == kFallbackLocale ? fallback : std::string();
  if (auto found = translations.find(upper + ":" + currentLocale); found != translations.end()) {
    candidate = found->second;
  }
  if (!candidate.empty()) return candidate;
  if (auto english = translations.find(upper + ":" + kFallbackLocale);
      english != translations.end()) {
    return english->second;
  }
  return fallback;
}

}  // namespace Zentri::Localisation

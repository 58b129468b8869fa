// The one string table of the game: every text shown to the player is asked of it by key, with the
// English text the caller holds. A missing translation falls back to English and then to that
// text, so a label is never empty. It starts in the system's language and follows the profile's.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "services/localisation/localisation_source_database.h"
#include "services/localisation/string_table.h"

namespace Zentri::Localisation {

/// The kinds of headset that decide which languages are offered.
enum class HeadsetKind { Standalone, Console, Other };

class LocalisationManager : public engine::Component {
 public:
  static inline const std::string kFallbackLocale = "en-EN";

  /// The translators' collection, in the writable data folder unless set; read only while
  /// collecting, and only when the file is there.
  std::string sourceDatabasePath;
  /// The master table's path in the packed data folder.
  std::string masterDatabaseAsset = "Localisation/strings.json";
  std::vector<SupportedLanguage> supportedLanguages = DefaultLanguages();

  /// The languages usable on the active headset, in list order; built at start.
  std::vector<std::string> locals;
  /// "none" until start-up has chosen one.
  std::string currentLocale = "none";
  /// "KEY:locale" to text, and each usable language name and second name to its name.
  std::unordered_map<std::string, std::string> translations;

  static inline engine::Static<LocalisationManager*> instance{nullptr};
  /// Raised after each successful ChangeLocale.
  static inline engine::Static<engine::Event<>> onChangeLocaleEvent;
  /// The headset in use, once the VR layer knows it; start-up waits until it answers.
  static inline engine::Static<std::function<std::optional<HeadsetKind>()>> activeHeadset;

  /// The text for `key` in the current locale, else in English, else `original`. `location` and
  /// `comment` say where the text is used, for translators.
  std::string GetLocalisedString(std::string_view key, const std::string& original,
                                 std::string_view location = {},
                                 std::string_view comment = {}) const;
  /// True when a change was made and the event raised. A language's second name selects that
  /// language; a name of no usable language selects English.
  bool ChangeLocale(const std::string& newLocale);
  /// The current profile's stored locale; the profiles floor calls this on each profile change.
  void ProfileChanged(const std::string& profileLocale);

  /// The translators' collection while collecting; none otherwise.
  const std::optional<LocalisationSourceDatabase>& SourceDatabase() const {
    return localisationSourceDatabase_;
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::filesystem::path SourceDatabaseFile() const;
  mutable std::optional<LocalisationSourceDatabase> localisationSourceDatabase_;

  engine::Routine StartUp();
  void AddLanguages(HeadsetKind headset);
  void LoadMasterDatabase();
  std::string StartLocale(HeadsetKind headset) const;
  void Add(std::string key, std::string text, std::string_view what);
};

/// Whether a language is offered on that headset.
bool OfferedOn(const SupportedLanguage& language, HeadsetKind headset);

/// `text` in capitals, letter by letter in any script ("é" becomes "É").
std::string UpperCase(std::string_view text);

}  // namespace Zentri::Localisation

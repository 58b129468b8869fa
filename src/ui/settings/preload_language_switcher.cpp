/*
 * Reads the system's language once at start and switches five lists of objects to match, skipping
 * references that are empty.
 */
#include "ui/settings/preload_language_switcher.h"

#include "engine/core/game_object.h"
#include "platform/system/system_language.h"

void PreloadLanguageSwitcher::EnableLanguage(const std::string& language) {
  const auto show = [](const Objects& list, bool on) {
    for (const auto& ref : list) {
      if (auto* object = ref.Get()) object->SetActive(on);
    }
  };
  const bool french = language == "fr";
  const bool german = language == "de";
  const bool spanish = language == "es";
  const bool japanese = language == "ja";
  show(frenchLanguage, french);
  show(germanLanguage, german);
  show(spanishLanguage, spanish);
  show(japaneseLanguage, japanese);
  // The default list shows exactly when no other does: "it" matches none of the four, and neither
  // would "FR", since the comparison is exact.
  show(defaultLanguage, !french && !german && !spanish && !japanese);
}

void PreloadLanguageSwitcher::Start() {
  EnableLanguage(platform::CurrentSystemLanguage().language);
}

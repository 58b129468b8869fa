// The language the player's system speaks, from the locale variables, so the game can start in
// it before any profile has chosen one.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SystemLanguage {
  std::string language;  // ISO 639 code, lower case: "en", "de", "ja"
  std::string region;    // ISO 3166 code, upper case, or empty: "US", "BR"

  bool operator==(const SystemLanguage&) const = default;
};

/// Reads a locale name such as "pt_BR.UTF-8" or "de_DE@euro". "C", "POSIX", an empty name and
/// anything that is not a locale name mean English, without a region.
SystemLanguage ParseLocaleName(std::string_view name);

/// From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
SystemLanguage CurrentSystemLanguage();

}  // namespace platform

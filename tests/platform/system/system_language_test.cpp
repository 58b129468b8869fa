/*
 * Checks how a locale name is split into language and region, and which environment variable
 * supplies that name. LC_ALL comes before LC_MESSAGES, which comes before LANG, and English
 * without a region is the fallback.
 */
#include "platform/system/system_language.h"

#include <gtest/gtest.h>

#include "scoped_environment.h"

namespace platform {
namespace {

TEST(SystemLanguageTest, ReadsLanguageAndRegionFromLocaleNames) {
  struct Case {
    const char* name;
    SystemLanguage expected;
  };
  // Encoding and modifier suffixes are dropped and letter case is normalized. A region may be
  // letters or digits such as 419; an unfit one like Holland is dropped while the language stays,
  // but an unfit language like 1a discards the whole name.
  const Case cases[] = {
      {"de_DE.UTF-8", {"de", "DE"}},
      {"pt_BR", {"pt", "BR"}},
      {"fr", {"fr", ""}},
      {"ja_JP.eucJP@x", {"ja", "JP"}},
      {"ES_es", {"es", "ES"}},
      {"es_419.UTF-8", {"es", "419"}},
      {"ast_ES", {"ast", "ES"}},
      {"en_GB@euro", {"en", "GB"}},
      {"C", {"en", ""}},
      {"C.UTF-8", {"en", ""}},
      {"POSIX", {"en", ""}},
      {"", {"en", ""}},
      {"1a_ZZ", {"en", ""}},
      {"nl_Holland", {"nl", ""}},
  };
  for (const auto& test : cases) {
    auto parsed = ParseLocaleName(test.name);
    EXPECT_EQ(parsed.language, test.expected.language) << test.name;
    EXPECT_EQ(parsed.region, test.expected.region) << test.name;
  }
}

TEST(SystemLanguageTest, TheFirstSetVariableDecides) {
  kordo::testing::ScopedEnvironment environment;
  environment.Set("LC_ALL", "");
  environment.Set("LC_MESSAGES", "fr_CA.UTF-8");
  environment.Set("LANG", "de_DE.UTF-8");
  EXPECT_EQ(CurrentSystemLanguage(), (SystemLanguage{"fr", "CA"})) << "an empty LC_ALL is unset";
  // Setting a name twice is fine, because the saved values are put back newest first and the
  // oldest one wins.
  environment.Set("LC_ALL", "ja_JP.UTF-8");
  EXPECT_EQ(CurrentSystemLanguage(), (SystemLanguage{"ja", "JP"}));
  environment.Set("LC_ALL", std::nullopt);
  environment.Set("LC_MESSAGES", std::nullopt);
  EXPECT_EQ(CurrentSystemLanguage(), (SystemLanguage{"de", "DE"}));
  environment.Set("LANG", std::nullopt);
  EXPECT_EQ(CurrentSystemLanguage(), (SystemLanguage{"en", ""}));
}

}  // namespace
}  // namespace platform

// The loading screen's words, shown in the system's language before the string table is read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "ui/settings/preload_language_switcher.h"

namespace kordo::testing {
namespace {

/// Sets LC_ALL for one test and puts back what was there.
class SystemLocale {
 public:
  explicit SystemLocale(const char* name) {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", name, 1);
  }
  ~SystemLocale() {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(WorldTest, TheLoadingScreenShowsOnlyTheWordsOfTheSystemsLanguage) {
  const struct {
    const char* locale;
    const char* shown;
  } cases[] = {
      {"ja_JP.UTF-8", "ja"}, {"fr_CA.UTF-8", "fr"},      {"de_AT", "de"},
      {"es_MX.UTF-8", "es"}, {"en_GB.UTF-8", "default"}, {"pt_BR.UTF-8", "default"},
      {"C", "default"},
  };
  for (const auto& [locale, shown] : cases) {
    SCOPED_TRACE(locale);
    SystemLocale system(locale);
    auto& screen = world.CreateObject(std::string("Words ") + locale);
    auto& switcher = screen.AddComponent<PreloadLanguageSwitcher>();
    std::vector<engine::GameObject*> all;
    for (const auto& [name, list] : {std::pair{"default", &switcher.defaultLanguage},
                                     {"fr", &switcher.frenchLanguage},
                                     {"de", &switcher.germanLanguage},
                                     {"es", &switcher.spanishLanguage},
                                     {"ja", &switcher.japaneseLanguage}}) {
      // Two objects a list, as the screen has a line to wait on and a line on safety.
      for (int line = 0; line < 2; ++line) {
        auto& object = world.CreateObject(name, &screen.transform);
        list->emplace_back(object);
        all.push_back(&object);
      }
    }
    Step();
    for (const auto* object : all) {
      EXPECT_EQ(object->ActiveSelf(), object->name == shown) << object->name;
    }
  }
}

}  // namespace
}  // namespace kordo::testing

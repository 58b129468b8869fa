/*
 * Checks how the manager chooses its starting language, looks texts up with fallbacks, switches
 * language and collects lookups for translators, and also checks the built string table itself.
 * The fixture writes a small table into the packed folder and sets the system's locale before any
 * manager exists. Start-up waits for both a headset kind and a Constants object, so Started()
 * provides the latter and steps twice. Tests that need another order call Make() and step for
 * themselves.
 */
#include "services/localisation/localisation_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/constants/constants.h"
#include "core/data_folders_fixture.h"
#include "engine/core/world.h"
#include "platform/files/file_system.h"
#include "platform/system/scoped_environment.h"
#include "support/world_fixture.h"

namespace Zentri::Localisation {
namespace {

using kordo::testing::DataFolders;

// Each key is one lookup case: both languages present, French missing, French empty, and English
// empty.
constexpr const char* kTable = R"({"localeKeys": [
  {"key": "GENERIC_YES", "localeEntries": [
    {"language": "en-EN", "text": "Yes"}, {"language": "fr-FR", "text": "Oui"}]},
  {"key": "ONLY_ENGLISH", "localeEntries": [{"language": "en-EN", "text": "English only"}]},
  {"key": "EMPTY_FRENCH", "localeEntries": [
    {"language": "en-EN", "text": "Hello"}, {"language": "fr-FR", "text": ""}]},
  {"key": "EMPTY_ENGLISH", "localeEntries": [{"language": "en-EN", "text": ""}]}
]})";

class LocalisationTest : public kordo::testing::WorldTest {
 protected:
  DataFolders folders;
  kordo::testing::ScopedEnvironment environment;
  HeadsetKind headset = HeadsetKind::Standalone;
  int changes = 0;

  // The headset callback reads the member each time it is called, so a test can change `headset`
  // between two managers.
  LocalisationTest() {
    SetLanguage("en_GB.UTF-8");
    DataFolders::Write(folders.packed / "Localisation" / "strings.json", kTable);
    LocalisationManager::activeHeadset =
        std::function([this] { return std::optional<HeadsetKind>(headset); });
  }

  void SetLanguage(const char* locale) { environment.Set("LC_ALL", locale); }

  /// A manager with Constants beside it, after start-up.
  LocalisationManager& Started(std::vector<SupportedLanguage> languages = DefaultLanguages()) {
    engine::CreateObject("Constants").AddComponent<Constants>();
    auto& manager = Make(std::move(languages));
    Step(2);
    return manager;
  }
  // The object stays inactive while the languages and the listener are put in place. Activating it
  // last means start-up sees the given languages and the counter catches the very first language
  // change.
  LocalisationManager& Make(std::vector<SupportedLanguage> languages = DefaultLanguages()) {
    auto& object = engine::CreateObject("Localisation");
    object.SetActive(false);
    auto& manager = object.AddComponent<LocalisationManager>();
    manager.supportedLanguages = std::move(languages);
    LocalisationManager::onChangeLocaleEvent->Add(manager, [this] { ++changes; });
    object.SetActive(true);
    return manager;
  }
};

TEST_F(LocalisationTest, StartsInTheSystemsLanguageOnceHeadsetAndConstantsAreThere) {
  SetLanguage("fr_CA.UTF-8");
  // An empty optional means the headset is not known yet. Until it is, the locale stays "none" and
  // lookups hand back the caller's text.
  LocalisationManager::activeHeadset = std::function([] { return std::optional<HeadsetKind>(); });
  auto& manager = Make();
  Step(3);
  EXPECT_EQ(manager.currentLocale, "none");
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_YES", "Yes"), "Yes");

  LocalisationManager::activeHeadset =
      std::function([] { return std::optional<HeadsetKind>(HeadsetKind::Standalone); });
  // The headset is known now but Constants is still absent, so one condition alone must not start
  // the manager.
  Step();
  EXPECT_EQ(manager.currentLocale, "none");
  engine::CreateObject("Constants").AddComponent<Constants>();
  Step(2);
  // The system asks for fr_CA, and fr-FR is chosen although the region differs. The choice at
  // start-up tells the listeners once.
  EXPECT_EQ(manager.currentLocale, "fr-FR");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager.locals,
            (std::vector<std::string>{"en-EN", "fr-FR", "de-DE", "es-ES", "ja-JP"}));
  // The key is found in spite of its lower case.
  EXPECT_EQ(manager.GetLocalisedString("generic_yes", "Yes"), "Oui");
}

TEST_F(LocalisationTest, ALanguageNotOfferedOnTheHeadsetStartsInEnglish) {
  SetLanguage("de_DE.UTF-8");
  auto languages = DefaultLanguages();
  // Index 2 is de-DE in the default order. Without it a Standalone headset falls back to en-EN,
  // while the other kind still offers German.
  languages[2].availableOnQuest = false;
  for (const auto kind : {HeadsetKind::Standalone, HeadsetKind::Other}) {
    headset = kind;
    auto& manager = Started(languages);
    const bool offered = kind == HeadsetKind::Other;
    EXPECT_EQ(manager.currentLocale, offered ? "de-DE" : "en-EN");
    EXPECT_EQ(std::count(manager.locals.begin(), manager.locals.end(), "de-DE"), offered ? 1 : 0);
    // Either way this names the language already in use, so nothing changes and the call returns
    // false.
    EXPECT_FALSE(manager.ChangeLocale(offered ? "de-DE" : "en-EN"));
    // The manager has to be gone before the next round, since a new one beside a living one
    // destroys itself.
    engine::Destroy(manager.gameObject);
    Step();
  }
}

TEST_F(LocalisationTest, LookupsFallBackToEnglishThenToTheCallersText) {
  auto& manager = Started();
  // Empty texts are treated differently by language. EMPTY_FRENCH in fr-FR gives the English
  // "Hello", as if the French were missing, but EMPTY_ENGLISH in en-EN gives its empty text and
  // not the caller's default.
  const struct {
    const char* locale;
    const char* key;
    const char* expected;
  } cases[] = {
      {"en-EN", "GENERIC_YES", "Yes"},
      {"en-EN", "Generic_Yes", "Yes"},
      {"en-EN", "NO_SUCH_KEY", "<default>"},
      {"en-EN", "", "<default>"},
      {"en-EN", "EMPTY_ENGLISH", ""},
      {"fr-FR", "GENERIC_YES", "Oui"},
      {"fr-FR", "ONLY_ENGLISH", "English only"},
      {"fr-FR", "NO_SUCH_KEY", "<default>"},
      {"fr-FR", "EMPTY_FRENCH", "Hello"},
      {"fr-FR", "", "<default>"},
  };
  for (const auto& c : cases) {
    // The result is ignored because it is false whenever a row keeps the language of the row
    // before.
    manager.ChangeLocale(c.locale);
    EXPECT_EQ(manager.GetLocalisedString(c.key, "<default>", "Test", "a note"), c.expected)
        << c.locale << " " << c.key;
  }
}

TEST_F(LocalisationTest, ChangeLocale) {
  auto& manager = Started();
  ASSERT_EQ(manager.currentLocale, "en-EN");
  // Start-up has already counted its own language choice, so counting begins afresh here.
  changes = 0;
  EXPECT_FALSE(manager.ChangeLocale("en-EN"));
  EXPECT_FALSE(manager.ChangeLocale(""));
  EXPECT_EQ(changes, 0);

  // A name of no usable language selects English, and still tells the listeners.
  EXPECT_TRUE(manager.ChangeLocale("xx-XX"));
  EXPECT_EQ(manager.currentLocale, "en-EN");
  EXPECT_EQ(changes, 1);

  // A language's second name selects the language itself.
  EXPECT_TRUE(manager.ChangeLocale("french"));
  EXPECT_EQ(manager.currentLocale, "fr-FR");
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_YES", "Yes"), "Oui");

  // A profile without a language leaves the current one in place.
  manager.ProfileChanged("");
  EXPECT_EQ(manager.currentLocale, "fr-FR");
  manager.ProfileChanged("ja-JP");
  EXPECT_EQ(manager.currentLocale, "ja-JP");
  // The three are xx-XX, french and ja-JP; the empty profile language added none.
  EXPECT_EQ(changes, 3);
}

TEST_F(LocalisationTest, ShowLocalisationsMarksEveryText) {
  auto& manager = Started();
  (*Constants::instance)->showLocalisations = true;
  // The switch was turned on after start-up, so it is read at lookup time. Only a text with a key
  // gets the marks; an empty key returns the caller's text bare.
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_YES", "Yes"), "***Yes***");
  EXPECT_EQ(manager.GetLocalisedString("", "Yes"), "Yes");
}

TEST_F(LocalisationTest, DuplicatesAreLoggedAndSkipped) {
  DataFolders::Write(folders.packed / "Localisation" / "strings.json", R"({"localeKeys": [
    {"key": "GENERIC_YES", "localeEntries": [
      {"language": "en-EN", "text": "Yes"}, {"language": "en-EN", "text": "Yeah"}]},
    {"key": "GENERIC_NO", "localeEntries": [{"language": "en-EN", "text": "No"}]}]})");
  auto languages = DefaultLanguages();
  languages.push_back({"fr-CA", "fr", "french"});
  kordo::testing::LogCapture log;
  auto& manager = Started(languages);
  // One error is for the second en-EN text of GENERIC_YES, the other for the name "french", which
  // fr-FR already holds. Loading carries on past both: the first text and the first owner of the
  // name win, and GENERIC_NO after the duplicate is still read.
  EXPECT_EQ(log.Count(platform::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("GENERIC_YES:en-EN"));
  EXPECT_TRUE(log.Contains("french"));
  EXPECT_EQ(manager.currentLocale, "en-EN");
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_YES", "?"), "Yes");
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_NO", "?"), "No");
  EXPECT_TRUE(manager.ChangeLocale("french"));
  EXPECT_EQ(manager.currentLocale, "fr-FR");
}

TEST_F(LocalisationTest, AMissingTableLeavesTheCallersTexts) {
  // Removes the table the fixture wrote, before the manager is made. The failed read is logged,
  // but a language is still chosen.
  std::filesystem::remove(folders.packed / "Localisation" / "strings.json");
  kordo::testing::LogCapture log;
  auto& manager = Started();
  EXPECT_TRUE(log.Contains("The string table cannot be read"));
  EXPECT_EQ(manager.currentLocale, "en-EN");
  EXPECT_EQ(manager.GetLocalisedString("GENERIC_YES", "Yes"), "Yes");
}

TEST_F(LocalisationTest, ASecondManagerDestroysItself) {
  auto& first = Started();
  kordo::testing::LogCapture log;
  Make();
  Step();
  EXPECT_TRUE(log.Contains("Trying to create a second instance of LocalisationManager"));
  EXPECT_EQ(*LocalisationManager::instance, &first);
  // After one step the world holds just the first manager, and `instance` never moved to the
  // second.
  EXPECT_EQ(world.FindObjectOfType<LocalisationManager>(), &first);
}

// The table as the build packs it beside the programs: every key in every offered language, each
// pair once.
TEST_F(LocalisationTest, WhileCollectingEveryLookupIsRecordedAndWrittenOnceAFrame) {
  // The file has to exist beforehand, even if empty of entries: the switch alone does not begin a
  // collection, as the next test shows.
  const auto file = folders.writable / "LocalisationSource.json";
  DataFolders::Write(file, "{}");
  Constants::SetSwitchOverrides({"generateDatabase"});
  engine::CreateObject("Constants").AddComponent<Constants>();
  auto& manager = Make();
  Step(2);
  ASSERT_TRUE(manager.SourceDatabase());

  kordo::testing::LogCapture log;
  // The lower-case key still finds its text, but it is logged as badly formatted and recorded
  // below as GENERIC_YES.
  EXPECT_EQ(manager.GetLocalisedString("generic_yes", "Yes", "Popup/Yes", "A yes"), "Yes");
  EXPECT_TRUE(log.Contains("Badly formatted locale lookup found at Popup/Yes"));
  // The brackets appear only while collecting; the same lookup without a collection returns plain
  // "Fresh".
  EXPECT_EQ(manager.GetLocalisedString("NOT_IN_TABLE", "Fresh", "Menu", ""), "[Fresh]")
      << "a text the table lacks stands out";
  EXPECT_EQ(manager.GetLocalisedString("", "As is"), "As is");
  // The collection is written during the frame, so the file is read only after this step. It holds
  // two entries for three lookups, because the one with an empty key is not recorded.
  Step();
  auto saved = LocalisationSourceDatabase::LoadFromFile(file);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->localisations.size(), 2u);
  EXPECT_EQ(saved->localisations[0].key, "GENERIC_YES");
  EXPECT_EQ(saved->localisations[0].comment, "A yes");
  EXPECT_EQ(saved->localisations[1].key, "NOT_IN_TABLE");
}

TEST_F(LocalisationTest, WithoutACollectionFileNothingIsCollected) {
  Constants::SetSwitchOverrides({"generateDatabase"});
  engine::CreateObject("Constants").AddComponent<Constants>();
  auto& manager = Make();
  Step(2);
  EXPECT_FALSE(manager.SourceDatabase());
  EXPECT_EQ(manager.GetLocalisedString("NOT_IN_TABLE", "Fresh"), "Fresh");
  Step();
  // The missing file is not created either, so collecting stays off on later runs.
  EXPECT_FALSE(std::filesystem::exists(folders.writable / "LocalisationSource.json"));
}

TEST(PackedStringTable, HoldsEveryKeyInEveryLanguage) {
  // Reads the table made by the build, not the small one the fixture writes.
  auto text = platform::ReadFile(kordo::testing::DataFolders::BuiltStringTable());
  ASSERT_TRUE(text) << text.ErrorMessage();
  auto table = LocalisationMasterDatabase::LoadFromAsset(*text);
  ASSERT_TRUE(table) << table.ErrorMessage();
  std::set<std::string> keys;
  for (const auto& entry : table->localeKeys) {
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    std::vector<std::string> languages;
    for (const auto& text : entry.localeEntries) {
      languages.push_back(text.language);
      EXPECT_FALSE(text.text.empty()) << entry.key << ":" << text.language;
    }
    std::vector<std::string> expected;
    for (const auto& language : DefaultLanguages()) expected.push_back(language.name);
    // Comparing whole lists demands the default languages in their order, which rules out a
    // missing, extra or repeated language in one go.
    EXPECT_EQ(languages, expected) << entry.key;
  }
  // The loop above would pass on a table without entries, so a few keys are asked for by name.
  for (const auto* key : {"GENERIC_YES", "GENERIC_NO", "MAINMENU_QUIT_POPUP",
                          "PROCESSOR_ANALYSISDONE", "PLATFORM_CONNECTIONFAILED_MESSAGE"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
}

}  // namespace
}  // namespace Zentri::Localisation

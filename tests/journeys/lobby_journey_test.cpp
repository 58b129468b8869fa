// The lobby as a player meets it: every panel the home panel opens, opened and left again in
// each of the five languages, with every label translated and inside its box; and two boxers
// sharing the headset whose results and settings stay their own over a restart.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/tools/objects.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "services/localisation/localisation_manager.h"

namespace kordo::testing {
namespace {

using Zentri::Localisation::LocalisationManager;
using Zentri::Profiles::AccountManager;

/// The home panel's buttons, by object name, and the panel each opens.
struct HomeButton {
  const char* button;
  const char* panel;
};
constexpr HomeButton kHomeButtons[] = {
    {"Classes", "Panel_CLASSES"},      {"Help", "Panel_HELP"},
    {"Profile", "Panel_PROFILE"},      {"Settings", "Panel_SETTINGS"},
    {"Class packs", "Panel_SHOWCASE"}, {"Credits", "Panel_CREDITS"},
    {"MyMusic", "Panel_MYCLASSES"},
};
constexpr const char* kSettingsSections[] = {
    "SettingsSound",    "SettingsCueColours", "SettingsPlay",  "SettingsBody",
    "SettingsLanguage", "SettingsGraphics",   "SettingsGloves"};

class LobbyJourney : public JourneyFromMenu {
 protected:
  /// What is wrong with the labels that show on `panel`: a raw key, a text the table lacks, or
  /// a text that does not fit its box.
  std::vector<std::string> Faults(const std::string& panel) {
    static const std::regex rawKey("^[A-Z0-9]+(_[A-Z0-9]+)+$");
    std::vector<std::string> faults;
    const auto english = EnglishOnly();
    auto* root = World().Find("MainMenu/" + panel);
    if (!root) return {"no panel " + panel};
    for (auto* text : root->GetComponentsInChildren<engine::Text>()) {
      if (!text->gameObject.ActiveInHierarchy() || !text->IsActiveAndEnabled()) continue;
      const std::string& shown = text->GetText();
      if (shown.empty()) continue;
      if (std::regex_match(shown, rawKey)) faults.push_back("raw key " + shown);
      if (english.contains(Upper(shown))) faults.push_back("left in English: " + shown);
      if (!text->Layout().fits) {
        const auto box = text->GetRectTransform().Size();
        const auto need = text->Layout().size;
        faults.push_back("does not fit: " + shown + " " + std::to_string(box.x) + "x" +
                         std::to_string(box.y) + " needs " + std::to_string(need.x) + "x" +
                         std::to_string(need.y));
      }
    }
    return faults;
  }
  static std::string Upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }
  /// In another language than English, the English texts of the table that this language says
  /// otherwise (in capitals, as some labels show them): one of them on a panel was not looked up.
  static std::set<std::string> EnglishOnly() {
    const auto& strings = **LocalisationManager::instance;
    const std::string locale = strings.currentLocale;
    std::set<std::string> english;
    if (locale == LocalisationManager::kFallbackLocale) return english;
    const std::string suffix = ":" + LocalisationManager::kFallbackLocale;
    for (const auto& [key, text] : strings.translations) {
      if (!key.ends_with(suffix)) continue;
      const auto here =
          strings.translations.find(key.substr(0, key.size() - suffix.size()) + ":" + locale);
      if (here != strings.translations.end() && Upper(here->second) != Upper(text)) {
        english.insert(Upper(text));
      }
    }
    // Words that are the same in the other language under another key.
    for (const auto& [key, text] : strings.translations) {
      if (key.ends_with(":" + locale)) english.erase(Upper(text));
    }
    return english;
  }
  void ChooseLanguage(const std::string& locale) {
    ASSERT_TRUE(player->Click("Settings")) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(player->Click("SettingsLanguage")) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(player->Click(locale)) << player->Failure();
    ASSERT_TRUE(player->Wait(3));
    ASSERT_EQ((*LocalisationManager::instance)->currentLocale, locale);
    // Back leaves the section for the list, and then the panel.
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(Shown("MainMenu/Panel_SETTINGS/Sections"));
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(Shown("MainMenu/Panel_HOME"));
  }
  /// Opens each section of the settings panel in turn and leaves it by OK, checking its words.
  void EverySettingsSection(const std::string& locale) {
    for (const char* section : kSettingsSections) {
      SCOPED_TRACE(section);
      ASSERT_TRUE(player->Click(section)) << player->Failure();
      ASSERT_TRUE(player->Wait(1));
      ASSERT_TRUE(Shown(std::string("MainMenu/Panel_SETTINGS/") + section + "View"));
      EXPECT_FALSE(Shown("MainMenu/Panel_SETTINGS/Sections"));
      EXPECT_EQ(Faults("Panel_SETTINGS"), std::vector<std::string>{});
      Look(std::string(section) + "_" + locale);
      ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
      ASSERT_TRUE(player->Wait(1));
      ASSERT_TRUE(Shown("MainMenu/Panel_SETTINGS/Sections"));
    }
  }
};

TEST_F(LobbyJourney, EveryPanelOpensAndClosesInEveryLanguageWithEveryTextInPlace) {
  for (const std::string locale : {"en-EN", "fr-FR", "de-DE", "es-ES", "ja-JP"}) {
    SCOPED_TRACE(locale);
    if (locale != "en-EN") ChooseLanguage(locale);
    EXPECT_EQ(Faults("Panel_HOME"), std::vector<std::string>{});
    Look("home_" + locale);
    for (const auto& [button, panel] : kHomeButtons) {
      SCOPED_TRACE(panel);
      ASSERT_TRUE(player->Click(button)) << player->Failure();
      ASSERT_TRUE(player->Wait(1.5));
      ASSERT_TRUE(Shown(std::string("MainMenu/") + panel));
      EXPECT_EQ(Faults(panel), std::vector<std::string>{});
      Look(std::string(panel) + "_" + locale);
      if (std::string(panel) == "Panel_SETTINGS") EverySettingsSection(locale);
      ASSERT_TRUE(player->PressBack());
      ASSERT_TRUE(player->Wait(1));
      EXPECT_TRUE(Shown("MainMenu/Panel_HOME"));
    }
    // The welcome a new boxer meets on the way.
    ASSERT_TRUE(player->Click("Profile")) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(player->Click("NewProfile")) << player->Failure();
    ASSERT_TRUE(player->Wait(1.5));
    ASSERT_TRUE(Shown("MainMenu/Panel_FIRSTRUN"));
    EXPECT_EQ(Faults("Panel_FIRSTRUN"), std::vector<std::string>{});
    Look("Panel_FIRSTRUN_" + locale);
    ASSERT_TRUE(player->Click("FirstRunDone")) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    EXPECT_TRUE(Shown("MainMenu/Panel_HOME"));
  }
}

TEST_F(LobbyJourney, TwoBoxersKeepTheirResultsAndSettingsApartOverARestart) {
  // The headset's own boxer takes a whole class, with the music turned down.
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsSound")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  auto* music = ::Tools::Objects::FindChild(*World().Find("MainMenu"), "GlobalVolumeSlider", true);
  ASSERT_NE(music, nullptr);
  music->GetComponent<engine::Slider>()->SetValue(40);
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(Shown("MainMenu/Panel_HOME"));
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->UntilState("GameStateExerciseResults", 900)) << player->Failure();
  player->Box(BoxerStyle::Idle);
  ASSERT_TRUE(player->Wait(2));
  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();

  // A second boxer joins and picks the colour-blind cues.
  ASSERT_TRUE(player->Click("Profile")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("NewProfile")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("FirstRunDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsCueColours")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Swatch contrast")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));

  Restart();
  ToMenu();
  const auto* account = (*AccountManager::instance)->GetAccount();
  ASSERT_NE(account, nullptr);
  ASSERT_EQ(account->profiles.size(), 2u);
  const auto& own = account->profiles[0];
  const auto& second = account->profiles[1];
  EXPECT_EQ(own.workoutResults.size(), 1u);
  EXPECT_TRUE(second.workoutResults.empty());
  EXPECT_FLOAT_EQ(own.settings.globalVolume, 0.4f);
  EXPECT_FLOAT_EQ(second.settings.globalVolume, 1);
  EXPECT_EQ(own.settings.kordo.colourSwatchName, "default");
  EXPECT_EQ(second.settings.kordo.colourSwatchName, "contrast");
}

}  // namespace
}  // namespace kordo::testing

// The settings panel in the real game: the player opens it from home, moves a volume and picks
// another language, sees the menu in that language at once, and finds both again after a
// restart.
#include <gtest/gtest.h>

#include "app/game_host.h"
#include "core/tools/objects.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/sound/sound_effect_manager.h"
#include "session/states/game_state_manager.h"

namespace kordo::testing {
namespace {

using Zentri::Localisation::LocalisationManager;
using Zentri::Profiles::AccountManager;
using Zentri::SoundEffects::SoundEffectManager;

class SettingsJourney : public Journey {
 protected:
  engine::Slider* SliderNamed(const std::string& name) {
    auto* menu = player->Host().World().Find("MainMenu");
    auto* object = menu ? ::Tools::Objects::FindChild(*menu, name, true) : nullptr;
    return object ? object->GetComponent<engine::Slider>() : nullptr;
  }
};

TEST_F(SettingsJourney, AVolumeAndALanguageChosenInSettingsSurviveARestart) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  Look("settings_panel");
  ASSERT_TRUE(player->Click("SettingsSound")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));

  auto* music = SliderNamed("GlobalVolumeSlider");
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->gameObject.ActiveInHierarchy());
  music->SetValue(35);
  EXPECT_FLOAT_EQ(SoundEffectManager::GlobalVolume(), 0.35f);

  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsLanguage")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Deutsch")) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  EXPECT_EQ((*LocalisationManager::instance)->currentLocale, "de-DE");
  Look("settings_panel_german");
  // The panel is in the new language at once.
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  bool german = false;
  for (const auto& control : player->Controls()) german |= control.text == "Ton";
  EXPECT_TRUE(german) << "the Sound section should read Ton";

  player->Quit();
  std::string error;
  player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
  ASSERT_TRUE(player) << error;
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  auto* profile = (*AccountManager::instance)->CurrentProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->settings.locale, "de-DE");
  EXPECT_FLOAT_EQ(profile->settings.globalVolume, 0.35f);
  EXPECT_EQ((*LocalisationManager::instance)->currentLocale, "de-DE");
  EXPECT_FLOAT_EQ(SoundEffectManager::GlobalVolume(), 0.35f);
  ASSERT_TRUE(player->Click("Einstellungen")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Ton")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_FLOAT_EQ(SliderNamed("GlobalVolumeSlider")->Value(), 35);
}

TEST_F(SettingsJourney, DuringAClassTheSettingsStandInThePauseMenuAndNameTheSong) {
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(12));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("PauseSettings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  auto& world = player->Host().World();
  // Found while shown: a hidden object is not found by its path.
  auto* settings = world.Find("InGameUI/InGamePauseMenu/Panel_SETTINGS");
  ASSERT_NE(settings, nullptr);
  auto* song = world.Find("InGameUI/InGamePauseMenu/Panel_SETTINGS/SettingsTrack");
  ASSERT_NE(song, nullptr);
  ASSERT_TRUE(song->ActiveInHierarchy());
  auto* machine = *Zentri::GameStateManager::instance;
  ASSERT_NE(machine->activeState(), nullptr);
  const std::string playing = machine->activeState()->currentSongDescription;
  ASSERT_FALSE(playing.empty());
  EXPECT_EQ(song->GetComponent<engine::Text>()->GetText(),
            Zentri::Localisation::UpperCase(playing));
  Look("pause_settings");
  // The language fades the whole view, and is left for the lobby.
  for (const auto& control : player->Controls()) EXPECT_NE(control.name, "SettingsLanguage");

  auto* accounts = *AccountManager::instance;
  accounts->isDirty = false;
  ASSERT_TRUE(player->Click("SettingsGraphics")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("LightingToggle")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(accounts->CurrentProfile()->settings.lightSettings,
            Zentri::Profiles::LightSettings::Light);
  EXPECT_TRUE(accounts->isDirty);

  // OK goes back to the sections, and then to the pause menu.
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_FALSE(settings->ActiveInHierarchy());
  EXPECT_TRUE(Shown("InGameUI/InGamePauseMenu/PauseMenuPanel"));
  ASSERT_TRUE(player->Click("Resume")) << player->Failure();
  ASSERT_TRUE(player->Wait(2));
  EXPECT_EQ(player->State(), "GameStateExercise");
}

}  // namespace
}  // namespace kordo::testing

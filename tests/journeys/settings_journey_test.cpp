// The settings panel in the real game: the player opens it from home, moves a volume and picks
// another language, sees the menu in that language at once, and finds both again after a
// restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/game_host.h"
#include "core/fade/screen_fade.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "scenes/kit/panel.h"
#include "services/localisation/localisation_manager.h"
#include "services/sound/sound_effect_manager.h"
#include "session/feedback/power_meter.h"
#include "session/states/game_state_manager.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/pause/menu_state.h"
#include "vr/rig/kordo_camera_rig.h"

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
  bool ShownInMenu(const std::string& name) {
    auto* menu = player->Host().World().Find("MainMenu");
    auto* object = menu ? ::Tools::Objects::FindChild(*menu, name, true) : nullptr;
    return object && object->ActiveInHierarchy();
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

// The language changes behind a short fade; Back in the middle of it leaves the menu in the new
// language and in sight, never black.
TEST_F(SettingsJourney, BackDuringTheLanguagesFadeLeavesTheMenuInSight) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsLanguage")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Deutsch")) << player->Failure();
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(3));
  EXPECT_EQ(*Zentri::ScreenFade::fadeState, Zentri::ScreenFade::FadeState::off);
  EXPECT_EQ((*LocalisationManager::instance)->currentLocale, "de-DE");
  EXPECT_EQ((*AccountManager::instance)->CurrentProfile()->settings.locale, "de-DE");
  // And the language can be changed again.
  ASSERT_TRUE(player->Click("SettingsLanguage")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Français")) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  EXPECT_EQ((*LocalisationManager::instance)->currentLocale, "fr-FR");
  EXPECT_EQ(*Zentri::ScreenFade::fadeState, Zentri::ScreenFade::FadeState::off);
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
  // Seen from the eyes, the settings' foot stays above the power meter at the right hip.
  {
    const auto* rig = *Vorta::KordoCameraRig::instance;
    ASSERT_NE(rig, nullptr);
    const glm::vec3 eye = rig->hmd->transform.Position();
    const auto Elevation = [eye](glm::vec3 at) {
      return std::atan2(at.y - eye.y, glm::length(glm::vec2(at.x - eye.x, at.z - eye.z)));
    };
    auto* meter = world.FindObjectOfType<Zentri::PowerMeter>();
    ASSERT_NE(meter, nullptr);
    const auto foot = settings->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto head = meter->gameObject.GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_GT(std::min(Elevation(foot[0]), Elevation(foot[3])),
              std::max(Elevation(head[1]), Elevation(head[2])));
  }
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

// The pause menu and its glove adjustment stay built with the gym from one class to the next: a
// language chosen in the lobby between them reaches their words too.
TEST_F(SettingsJourney, ThePauseMenuSpeaksALanguageChosenAfterTheFirstClass) {
  const auto shownTexts = [this] {
    std::vector<std::string> texts;
    for (const auto& control : player->Controls()) texts.push_back(control.text);
    return texts;
  };
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(8));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  EXPECT_THAT(shownTexts(), ::testing::Contains("Resume"));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Wait(2));

  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsLanguage")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Deutsch")) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  ASSERT_TRUE(player->Click("SettingsDone")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));

  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(8));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  const auto texts = shownTexts();
  EXPECT_THAT(texts, ::testing::Contains("Weiter"));
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains("Resume")));
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains("Adjust gloves")));
  // The glove adjustment that the pause menu opens was built with it, its slider's name too.
  ASSERT_TRUE(player->Click("Handschuhe anpassen")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_THAT(shownTexts(), ::testing::Contains("Fertig"));
  std::vector<std::string> labels;
  for (auto* label : player->Host().World().FindObjectsOfType<engine::Text>(false)) {
    if (label->gameObject.ActiveInHierarchy()) labels.push_back(label->GetText());
  }
  EXPECT_THAT(labels, ::testing::Contains("Griffwinkel"));
  EXPECT_THAT(labels, ::testing::Not(::testing::Contains("Grip angle")));
}

TEST_F(SettingsJourney, InTheLobbyTheGlovesAreAdjustedInTheirSectionAndBackEndsOnlyThat) {
  using Vorta::KordoCameraRig;
  using Vorta::MenuState;
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("SettingsGloves")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  const auto menuState = [] { return Zentri::Global::Get<MenuState>()->state(); };
  const auto hands = [] { return (*KordoCameraRig::instance)->controllerState(); };
  Look("settings_gloves");

  ASSERT_TRUE(player->Click("AdjustGloves")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_EQ(menuState(), MenuState::State::GLOVES);
  EXPECT_EQ(hands(), KordoCameraRig::ControllerState::adjustGloves);
  EXPECT_TRUE(ShownInMenu("GlovesAdjusting"));
  EXPECT_FALSE(ShownInMenu("GlovesResting"));
  auto* grip = SliderNamed("GripSlider");
  ASSERT_NE(grip, nullptr);
  const int angle = (*Vorta::ProfileCalibration::current)->boxingGripAngle;
  EXPECT_EQ(grip->Value(), angle);
  auto* readout = Kit::SliderReadout(*grip);
  ASSERT_NE(readout, nullptr);
  EXPECT_EQ(readout->GetText(), std::to_string(angle)) << "the figure shows what the slider does";
  grip->SetValue(17);
  EXPECT_EQ((*Vorta::ProfileCalibration::current)->boxingGripAngle, 17);
  ASSERT_TRUE(player->Wait(0.2));
  Look("settings_gloves_adjusting");

  // Back ends the adjustment and leaves the player in the section.
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(0.3));
  EXPECT_EQ(menuState(), MenuState::State::PAUSED);
  EXPECT_EQ(hands(), KordoCameraRig::ControllerState::showLaser);
  EXPECT_TRUE(ShownInMenu("GlovesResting"));
  EXPECT_FALSE(ShownInMenu("GlovesAdjusting"));
  EXPECT_TRUE(ShownInMenu("SettingsGlovesView"));

  // Done does the same by the laser; the next Back leaves the section for the list.
  ASSERT_TRUE(player->Click("AdjustGloves")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.3));
  ASSERT_TRUE(player->Click("GlovesAdjusted")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.3));
  EXPECT_EQ(menuState(), MenuState::State::PAUSED);
  EXPECT_TRUE(ShownInMenu("SettingsGlovesView"));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_FALSE(ShownInMenu("SettingsGlovesView"));
  EXPECT_TRUE(ShownInMenu("Sections"));
}

TEST_F(SettingsJourney, AGloveTakenToReSeatItPressesNoButtonTheLaserComesToPointAt) {
  using platform::VrHand;
  using Vorta::MenuState;
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  for (const char* control : {"Settings", "SettingsGloves", "AdjustGloves"}) {
    ASSERT_TRUE(player->Click(control)) << player->Failure();
    ASSERT_TRUE(player->Wait(0.5));
  }
  const auto adjusting = [] {
    return Zentri::Global::Get<MenuState>()->state() == MenuState::State::GLOVES;
  };
  ASSERT_TRUE(adjusting());
  auto* rig = *Vorta::KordoCameraRig::instance;
  auto* menu = player->Host().World().Find("MainMenu");
  auto* done = ::Tools::Objects::FindChild(*menu, "GlovesAdjusted", true);
  ASSERT_NE(done, nullptr);
  glm::vec3 onDone(0);
  for (const auto& corner : done->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
    onDone += corner / 4.0f;
  }
  const glm::vec3 floor = rig->hmd->transform.Position() - glm::vec3(0, 1.5f, 0);
  const auto held = [](const engine::Ref<engine::GameObject>& glove) {
    return glove->transform.Parent() == nullptr;
  };

  // The left hand's pull, aimed at Done while the right hand has the laser, takes its glove;
  // the laser passes to it there, and the pull still clicks nothing.
  ASSERT_TRUE(player->Point(VrHand::Left, onDone));
  ASSERT_TRUE(player->Pull(VrHand::Left, 1, 10));
  EXPECT_TRUE(held(rig->boxingGloveLeft));
  ASSERT_TRUE(player->Pull(VrHand::Left, 0, 3));
  EXPECT_FALSE(held(rig->boxingGloveLeft));
  EXPECT_TRUE(adjusting()) << "taking the glove pressed Done";

  // The right hand takes its glove aimed at the floor and lets go of it aimed at Done.
  ASSERT_TRUE(player->Point(VrHand::Right, floor));
  ASSERT_TRUE(player->Pull(VrHand::Right, 1, 3));
  EXPECT_TRUE(held(rig->boxingGloveRight));
  ASSERT_TRUE(player->Point(VrHand::Right, onDone));
  ASSERT_TRUE(player->Pull(VrHand::Right, 0, 3));
  EXPECT_FALSE(held(rig->boxingGloveRight));
  EXPECT_TRUE(adjusting()) << "letting go of the glove pressed Done";

  // Aimed at Done by the hand with the laser, a pull is a click and takes no glove.
  ASSERT_TRUE(player->Pull(VrHand::Right, 1, 3));
  EXPECT_FALSE(held(rig->boxingGloveRight));
  ASSERT_TRUE(player->Pull(VrHand::Right, 0, 3));
  EXPECT_FALSE(adjusting());
}

}  // namespace
}  // namespace kordo::testing

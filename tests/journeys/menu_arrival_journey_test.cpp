// The home panel's Classes is pressed at once when the menu is said to be reached, after each way
// into the menu and in a home whose player chose another language: what the driver waits for
// must be what a player waits for, and its ways in must not hang on the English words.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "journeys/journey_fixture.h"
#include "services/localisation/localisation_manager.h"

namespace kordo::testing {
namespace {

class MenuArrivalJourney;

struct WayIn {
  const char* name;
  std::function<bool(MenuArrivalJourney&)> play;
  friend void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }
};

class MenuArrivalJourney : public Journey, public ::testing::WithParamInterface<WayIn> {
 public:
  bool QuitWhatPlays() {
    return player->PressBack() && player->Wait(1) && player->Click("QuitButton");
  }
  /// Chooses German in the settings, as a player does, and starts the game again.
  bool InGerman() {
    if (!player->UntilState("GameStateMenu") || !player->Click("Settings") || !player->Wait(1) ||
        !player->Click("SettingsLanguage") || !player->Wait(1) || !player->Click("Deutsch") ||
        !player->Wait(3)) {
      return false;
    }
    player->Quit();
    Restart();
    if (!player->UntilState("GameStateMenu")) return false;
    auto* strings = *Zentri::Localisation::LocalisationManager::instance;
    return strings && strings->currentLocale == "de-DE";
  }
  Player& Play() { return *player; }
};

TEST_P(MenuArrivalJourney, ClassesTakesThePressTheMomentTheMenuIsReached) {
  ASSERT_TRUE(GetParam().play(*this)) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  EXPECT_TRUE(Until([this] { return Shown("MainMenu/Panel_CLASSES"); }, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuArrivalJourney,
    ::testing::Values(
        WayIn{"FirstStart", [](MenuArrivalJourney&) { return true; }},
        WayIn{"StartInAnotherLanguage", [](MenuArrivalJourney& j) { return j.InGerman(); }},
        WayIn{"QuitClass",
              [](MenuArrivalJourney& j) { return j.Play().StartClass() && j.QuitWhatPlays(); }},
        WayIn{"QuitSurvival",
              [](MenuArrivalJourney& j) { return j.Play().StartSurvival() && j.QuitWhatPlays(); }},
        WayIn{"QuitTutorial",
              [](MenuArrivalJourney& j) { return j.Play().StartTutorial() && j.QuitWhatPlays(); }},
        WayIn{"QuitTraining",
              [](MenuArrivalJourney& j) { return j.Play().StartTraining() && j.QuitWhatPlays(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Survival asks before it starts, and leaving asks too: the driver answers in the language asked.
TEST_F(MenuArrivalJourney, InAnotherLanguageSurvivalStartsAndTheMenuLetsThePlayerGo) {
  ASSERT_TRUE(InGerman()) << player->Failure();
  ASSERT_TRUE(player->StartSurvival()) << player->Failure();
  ASSERT_TRUE(QuitWhatPlays()) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  player->Quit();
  EXPECT_TRUE(log.Contains("Calling Application Quit")) << "left by the menu's Exit and its Ja";
}

}  // namespace
}  // namespace kordo::testing

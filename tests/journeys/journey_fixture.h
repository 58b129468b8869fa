// A journey: the real game started from its first scene in a fresh home, played by the Player
// on the virtual clock, with the log watched for errors. Pictures of what the player sees are
// saved where KORDO_SCREENSHOTS names a folder, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/player.h"
#include "app/game_host.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/fade/screen_fade.h"
#include "engine/core/world.h"
#include "profiles/account/account_manager.h"
#include "session/environments/environment_manager.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "support/leak_suppressions.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {

class Journey : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override {
    if (player) player->Quit();
    for (const auto& line : log.lines) {
      EXPECT_NE(line.type, platform::LogType::Error) << line.message;
      EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
    }
  }

  /// The `--set` switches the game starts with.
  virtual std::vector<SetOption> Sets() const { return {}; }

  /// What the player answers when first asked whether to play the tutorial.
  bool takesTheTutorialOffer = false;
  /// Frames drawn a second, as Player::Config has it; 0 for the headset's.
  double frameRate = 0;

  /// Starts the game in the journey's home.
  void Open() {
    std::string error;
    player = Player::Open({.home = home.Path(),
                           .sets = Sets(),
                           .pace = 0,
                           .seed = 1,
                           .takesTheTutorialOffer = takesTheTutorialOffer,
                           .frameRate = frameRate},
                          error);
    ASSERT_TRUE(player) << error;
  }
  /// Ends the game as closing its window does, and starts it again in the same home.
  void Restart() {
    player.reset();
    Open();
  }

  engine::World& World() { return player->Host().World(); }
  /// Plays on frame by frame until `done` holds; false after `seconds` of game time.
  bool Until(const std::function<bool()>& done, double seconds) {
    return player->Until(done, seconds);
  }
  /// Plays `frames` frames.
  bool Frames(int frames) { return player->Wait(frames * World().time.fixedDeltaTime); }

  static Zentri::GameState* State() {
    auto* machine = *Zentri::GameStateManager::instance;
    return machine ? machine->activeState() : nullptr;
  }
  static std::string StateName() {
    auto* state = State();
    return state ? state->gameObject.name : "";
  }
  /// Plays on until `name` is the active state, whether or not its fade has cleared.
  bool Reach(const std::string& name, double seconds) {
    return Until([&] { return StateName() == name; }, seconds);
  }
  static bool MenuReady() {
    auto* menu = dynamic_cast<Zentri::GameStateMenu*>(State());
    return menu && menu->IsReady();
  }
  static bool CatalogueLoaded() {
    auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
    return catalogue && catalogue->workoutsLoaded;
  }
  /// To the menu, standing and settled, with the catalogue and the profile in place.
  void ToMenu() {
    ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
    ASSERT_TRUE(Until(
        [] {
          auto* accounts = *Zentri::Profiles::AccountManager::instance;
          return MenuReady() && CatalogueLoaded() && accounts && accounts->CurrentProfile();
        },
        60))
        << player->Failure();
  }

  /// Switches as the state machine does on entering a workout state, and waits until the
  /// view has cleared.
  bool SwitchTo(int environment) {
    auto* manager = *Zentri::EnvironmentManager::instance;
    if (!manager) return false;
    manager->SetEnvironment(environment);
    manager->ToEnvironment();
    return Until(
        [] {
          return (*Zentri::EnvironmentManager::instance)->isReady() &&
                 *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
        },
        15);
  }

  /// How many songs the song library holds decoded: each is tens of megabytes.
  static int SongsHeld() {
    int count = 0;
    if (auto* library = *Zentri::WorkoutDefinition::TrackDataManager::instance) {
      for (const auto& track : library->GetTrackDefinitionList())
        count += track && track->audioClip;
    }
    return count;
  }

  /// Whether the object at that path is there and shows.
  bool Shown(const std::string& path) {
    auto* object = World().Find(path);
    return object && object->ActiveInHierarchy();
  }
  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : World().Scenes()) names.push_back(scene->Name());
    return names;
  }
  bool Loaded(const std::string& scene) {
    for (const auto& name : SceneNames()) {
      if (name == scene) return true;
    }
    return false;
  }

  /// Saves what the player sees under `name` when screenshots are asked for; returns its mean
  /// brightness, 0 to 255.
  double Look(const std::string& name) {
    if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
      EXPECT_TRUE(player->Shot(std::string(folder) + "/" + name + ".png")) << player->Failure();
    }
    const auto rgba = player->Host().Screenshot(kLookWidth, kLookHeight);
    double sum = 0;
    for (std::size_t i = 0; i + 2 < rgba.size(); i += 4) {
      sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
    }
    return rgba.empty() ? 0 : sum / (rgba.size() / 4.0);
  }

  // Brightness is an average; a smaller picture than the saved one reads the same.
  static constexpr int kLookWidth = 640;
  static constexpr int kLookHeight = 360;

  LogCapture log;
  TempFolder home;
  std::unique_ptr<Player> player;
};

/// A journey that begins at the standing menu, with the catalogue and the profile in place.
class JourneyFromMenu : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    if (!HasFatalFailure()) ToMenu();
  }
};

}  // namespace kordo::testing

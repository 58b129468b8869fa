// A world on the virtual clock with what the menu views read: the workout catalogue filled with
// classes made by hand, and an open account whose current profile takes results made by hand.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile.h"
#include "services/localisation/localisation_manager.h"
#include "support/world_fixture.h"

namespace kordo::testing {

/// Over any world fixture: the plain one, or one that draws.
template <class Base>
class MenuWorldOf : public Base {
 protected:
  using WorkoutPlaylist = Zentri::WorkoutDefinition::WorkoutPlaylist;
  using Base::Step;
  using Base::world;

  void SetUp() override {
    Base::SetUp();
    if (::testing::Test::IsSkipped()) return;
    engine::GameObject& catalogueObject = world.CreateObject("WorkoutDefinitionManager");
    catalogue =
        &catalogueObject.AddComponent<Zentri::WorkoutDefinition::WorkoutDefinitionManager>();
    Step();
    // An empty folder loads at once, and leaves the list for the test to fill.
    catalogue->LoadWorkoutPlaylists(Zentri::WorkoutDefinition::LocationMode::PlayerData,
                                    Zentri::WorkoutDefinition::Game::Kordo, false);
  }

  WorkoutPlaylist& AddClass(const std::string& name, float seconds, bool squats = false,
                            Zentri::WorkoutDefinition::WorkoutStyle style =
                                Zentri::WorkoutDefinition::WorkoutStyle::Power) {
    WorkoutPlaylist workout;
    workout.definition.emplace();
    workout.definition->workoutName = name;
    workout.definition->authorName = "Mara Quint";
    workout.definition->duration = seconds;
    workout.definition->hasSquats = squats;
    workout.definition->workoutStyle = style;
    catalogue->workoutList->push_back(std::move(workout));
    return catalogue->workoutList->back();
  }

  /// The build's string table among the packed files, loaded once the account opens (the
  /// strings load when the headset is known).
  void UsePackedStrings() {
    folders.PackStringTable();
    Zentri::Localisation::LocalisationManager::activeHeadset =
        std::function([] { return std::optional(Zentri::Localisation::HeadsetKind::Standalone); });
  }

  /// Opens a new account for a signed-in player; the profile starts without results.
  Zentri::Profiles::Profile& OpenAccount() {
    engine::GameObject& services = world.CreateObject("Services");
    services.AddComponent<Zentri::Constants>();
    auto& strings = services.AddComponent<Zentri::Localisation::LocalisationManager>();
    auto& user = services.AddComponent<Zentri::Profiles::KordoUser>();
    auto& accounts = services.AddComponent<Zentri::Profiles::AccountManager>();
    Step();
    strings.currentLocale = "en-EN";
    user.SetUser(42, "Player", "");
    Step(3);
    EXPECT_TRUE(accounts.isReady);
    return *accounts.CurrentProfile();
  }

  static Zentri::Profiles::WorkoutResults Result(const std::string& workoutId, int score,
                                                 int jabHits, int jabs) {
    Zentri::Profiles::WorkoutResults result;
    result.workoutId = workoutId;
    result.completed = true;
    result.caloriesBurned = 123.4f;
    result.duration = 605;
    result.kordo.score = score;
    result.kordo.highestStreak = 42;
    result.kordo.moveStats.push_back(
        {Zentri::Profiles::EntryMoveIdStats::StatType::Boxing_Jab, {jabs, jabHits}});
    return result;
  }

  DataFolders folders;
  LogCapture log;
  Zentri::WorkoutDefinition::WorkoutDefinitionManager* catalogue = nullptr;
};

using MenuWorld = MenuWorldOf<WorldTest>;

}  // namespace kordo::testing

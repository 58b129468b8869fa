/*
 * Runs the environment manager through whole scene switches against small marker scenes. A switch
 * is chosen with SetEnvironment and started with ToEnvironment or ToLobby; then a timed sequence
 * fades to black, saves, unloads the old scene, loads the new one and fades in again. The tests
 * advance time in portions and look at the ready and faded flags, the loaded scenes, the fade
 * state and the log between them, so their run lengths depend on the manager's timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "session/environments/environment_manager.h"
#include "session/stats/current_workout.h"
#include "support/world_fixture.h"
#include "vr/pause/pause_links.h"

namespace Zentri {
namespace {

using kordo::testing::LogCapture;
using Phase = GlobalStateTracking::GlobalStates;

// Two small places: each scene holds one object named after it.
void MarkerScene(engine::Scene& scene) {
  // The marker shows whether a scene's content is there, and counting markers shows whether an
  // earlier load was left behind.
  engine::CreateObject(scene.Name() + " marker");
}

// Starts with the lobby loaded and the manager already stepped once, so its startup is over before
// a test begins.
class EnvironmentManagerTest : public kordo::testing::WorldTest {
 protected:
  EnvironmentManagerTest() {
    // Only these names can be loaded. An environment whose scene is not among them serves as the
    // case without a scene.
    for (const char* name :
         {"LockerRoom_Android", "DarAva_Android", "DarAvaNight_Android", "Test_Gym", "Test_Main"}) {
      engine::SceneRegistry::Add(name, MarkerScene);
    }
    // Replaces the account save with a counter, so tests can see when in a switch it is asked for.
    Vorta::PauseLinks::forceAccountSave = [this] { ++saves; };
    world.LoadScene("LockerRoom_Android");
    // The manager lives in a scene that stays, loaded after the lobby as in the game.
    world.LoadScene("Test_Main");
    auto& object = engine::CreateObject("EnvironmentManager");
    manager = &object.AddComponent<EnvironmentManager>();
    // The entries are created with empty scene names, apart from the gym's below. The manager
    // fills the empty ones at startup and keeps a name that is already set.
    manager->environmentDefinition.resize(EnvironmentManager::kEnvironmentCount);
    manager->environmentDefinition[EnvironmentManager::Gym].sceneFileName = "Test_Gym";
    Step();
  }

  bool Loaded(const std::string& scene) const { return world.FindScene(scene) != nullptr; }
  // Counts exact matches only, unlike the log's Contains checks used elsewhere here.
  int Lines(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.lines) n += line.message == text ? 1 : 0;
    return n;
  }

  // As a member it exists before the constructor body runs, so messages from the manager's startup
  // are captured too.
  LogCapture log;
  EnvironmentManager* manager = nullptr;
  int saves = 0;
};

// At startup the manager adopts the lobby that is already loaded and does not switch to it, so
// nothing is logged.
TEST_F(EnvironmentManagerTest, StartsInTheLobbyWithTheGameSceneNames) {
  EXPECT_EQ(*EnvironmentManager::instance, manager);
  EXPECT_EQ(*EnvironmentSwitch::current, manager) << "answers for the lobby from now on";
  EXPECT_EQ(manager->currentEnvironment(), 0);
  EXPECT_EQ(manager->selectedEnvironment, 0);
  EXPECT_TRUE(manager->isReady());
  EXPECT_FLOAT_EQ(manager->dipToBlackTime, 0.5f);
  const auto list = manager->environmentList();
  EXPECT_EQ(list[0].sceneFileName, "LockerRoom_Android");
  EXPECT_EQ(list[1].sceneFileName, "Test_Gym") << "left as the scene set it";
  EXPECT_EQ(list[6].sceneFileName, "DarAva_Multiplayer_Android");
  EXPECT_EQ(list[10].sceneFileName, "DarAva_Android");
  EXPECT_EQ(list[11].sceneFileName, "DarAvaNight_Android");
  EXPECT_EQ(Lines("Switching environment"), 0);
}

// Follows one switch along its timeline: black after 0.5 s, then about a second of black in which
// the save and the scene change happen, then a fade-in of about 2 s.
TEST_F(EnvironmentManagerTest, SwitchesBehindAFadeAndSavesWhileBlack) {
  // The prepare state the machine switched to is already showing.
  GlobalStateTracking::globalState = Phase::PreWorkout;
  manager->SetEnvironment(EnvironmentManager::Gym);
  EXPECT_EQ(manager->currentEnvironment(), 0) << "choosing starts nothing";
  manager->ToEnvironment();
  EXPECT_FALSE(manager->isReady()) << "taken at once, inside the call";
  EXPECT_EQ(*ScreenFade::fadeState, ScreenFade::FadeState::fadeOut);

  // Just short of the 0.5 s fade. The old scene must still be there while the player can see it.
  Run(0.45);
  EXPECT_FALSE(manager->isFaded());
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  Run(0.1);
  EXPECT_TRUE(manager->isFaded());
  EXPECT_EQ(saves, 0);
  // Now 1.65 s into the switch: the save was made once, and the scenes changed places while the
  // screen was black.
  Run(1.1);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(Loaded("LockerRoom_Android"));
  EXPECT_TRUE(Loaded("Test_Gym"));
  EXPECT_NE(world.Find("Test_Gym marker"), nullptr);
  EXPECT_EQ(manager->currentEnvironment(), EnvironmentManager::Gym);
  EXPECT_EQ(*ScreenFade::fadeState, ScreenFade::FadeState::fadeIn);
  EXPECT_FALSE(manager->isReady()) << "a workout environment waits for its fade-in";
  // Covers the fade-in, after which the manager accepts the next request.
  Run(2.05);
  EXPECT_TRUE(manager->isReady());
  EXPECT_FALSE(manager->isFaded());

  std::vector<std::string> story;
  for (const auto& line : log.lines) story.push_back(line.message);
  const std::vector<std::string> expected = {"Switching environment", "Fade to black",
                                             "Unloading environment:0", "Loading environment:1",
                                             "Scene loaded"};
  // Looks for the expected lines as a subsequence: the position moves on only when the next
  // expected line turns up, so other messages may come between. Reaching the end proves the order.
  std::size_t at = 0;
  for (const auto& line : story) {
    if (at < expected.size() && line == expected[at]) ++at;
  }
  EXPECT_EQ(at, expected.size()) << "in that order";
}

// Going to the lobby frees the manager about a second after the load, while the picture is still
// clearing. A workout environment would hold it until the fade-in is over.
TEST_F(EnvironmentManagerTest, BackToTheLobbyTurnsReadyBeforeItsFadeInEnds) {
  manager->SetEnvironment(EnvironmentManager::Gym);
  manager->ToEnvironment();
  // Longer than a whole switch, which takes under 4 s, so the return trip starts from a settled
  // manager.
  Run(5);
  ASSERT_TRUE(manager->isReady());
  GlobalStateTracking::globalState = Phase::PostWorkout;

  manager->ToLobby();
  Run(1.6);
  EXPECT_EQ(*GlobalStateTracking::globalState, Phase::Lobby) << "set before the lobby loads";
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  EXPECT_FALSE(Loaded("Test_Gym"));
  EXPECT_FALSE(manager->isReady());
  Run(1.0);
  EXPECT_TRUE(manager->isReady()) << "one second after the load";
  EXPECT_EQ(*ScreenFade::fadeState, ScreenFade::FadeState::fadeIn) << "still clearing";
}

// Neither the index limits nor a missing scene may lead to a fade, since the player would be left
// in the dark with nothing to load.
TEST_F(EnvironmentManagerTest, RequestsThatStartNothing) {
  const struct {
    const char* what;
    int selected;
  } cases[] = {
      {"the lobby is current", 0},
      {"below the list", -1},
      {"past the list", 12},
      {"an environment without a scene", EnvironmentManager::Future},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    manager->SetEnvironment(c.selected);
    manager->ToEnvironment();
    // The lobby is the current environment throughout, so this call has to be ignored as well.
    manager->ToLobby();
    Step();
    EXPECT_TRUE(manager->isReady());
    EXPECT_EQ(manager->currentEnvironment(), 0);
    // The log keeps its lines from case to case, so 0 here covers the earlier cases too.
    EXPECT_EQ(Lines("Switching environment"), 0);
  }
  EXPECT_TRUE(log.Contains("Environment 7 has no scene \"RIZud_Future_android\""));
  EXPECT_TRUE(Loaded("LockerRoom_Android")) << "the player stays where they are";
}

// The request is logged before the manager finds that it is busy, hence two lines for the requests
// but a single fade and a single load. The second request is dropped, not queued.
TEST_F(EnvironmentManagerTest, ASecondRequestDuringASwitchIsOnlyLogged) {
  manager->SetEnvironment(EnvironmentManager::Gym);
  manager->ToEnvironment();
  manager->ToEnvironment();
  EXPECT_EQ(Lines("Switching environment"), 2);
  EXPECT_EQ(Lines("Fade to black"), 1);
  Run(5);
  EXPECT_EQ(Lines("Loading environment:1"), 1);
  EXPECT_TRUE(manager->isReady());
}

// Environments 8 and 10 both use DarAva_Android. Moving between them still unloads and loads the
// scene, so its objects start afresh.
TEST_F(EnvironmentManagerTest, EnvironmentsSharingASceneReloadIt) {
  manager->SetEnvironment(EnvironmentManager::GymTutorialVevedu);
  manager->ToEnvironment();
  Run(5);
  ASSERT_TRUE(Loaded("DarAva_Android"));
  manager->SetEnvironment(EnvironmentManager::PSVRGym);
  manager->ToEnvironment();
  Run(5);
  EXPECT_TRUE(log.Contains("Unloading environment:8"));
  EXPECT_TRUE(Loaded("DarAva_Android"));
  int markers = 0;
  // A match adds 1. Two markers would mean that the first load was never taken down.
  for (const auto& object : world.Objects()) markers += object->name == "DarAva_Android marker";
  EXPECT_EQ(markers, 1) << "nothing is left of the first load";
}

// The extra manager takes its whole object with it, and the shared instance keeps pointing to the
// first.
TEST_F(EnvironmentManagerTest, ASecondManagerRemovesItself) {
  auto& second = engine::CreateObject("Another manager");
  second.AddComponent<EnvironmentManager>();
  Step();
  EXPECT_TRUE(log.Contains("Trying to create a second instance of EnvironmentManager"));
  EXPECT_EQ(*EnvironmentManager::instance, manager);
  EXPECT_EQ(world.Find("Another manager"), nullptr);
}

// Loading the first song is part of a switch but must not decide whether the switch finishes: a
// workout without songs skips it, and a failed load is only logged.
TEST_F(EnvironmentManagerTest, TheFirstSongIsLoadedOnlyWhenThereIsOne) {
  auto& holder = engine::CreateObject("CurrentWorkout").AddComponent<CurrentWorkout>();
  WorkoutDefinition::WorkoutPlaylist workout;
  workout.definition.emplace();
  holder.SetWorkout(workout);
  Step();

  // No songs: nothing to load, and the switch goes on as usual.
  manager->SetEnvironment(EnvironmentManager::Gym);
  manager->ToEnvironment();
  Run(5);
  EXPECT_TRUE(manager->isReady());
  EXPECT_FALSE(log.Contains("Preload failed"));

  // A song whose track the library does not know: logged, and the switch still ends.
  workout.AddSong("no_such_track");
  holder.SetWorkout(workout);
  // The second switch goes the other way, because the gym is already current and asking for it
  // again would start nothing.
  manager->ToLobby();
  Run(5);
  EXPECT_TRUE(manager->isReady());
  EXPECT_EQ(manager->currentEnvironment(), 0);
  EXPECT_TRUE(log.Contains("Preload failed"));
}

// Indexes without a name fall back to the number as text. That covers values outside the list,
// such as -1 and 12, but also 6, which does have a scene.
TEST(EnvironmentRules, NamesForAnalytics) {
  const std::pair<int, const char*> cases[] = {
      {0, "LockerRoom"},        {1, "Gym"},           {5, "Multiplayer"}, {6, "6"},
      {8, "GymTutorialVevedu"}, {11, "PSVRGymNight"}, {12, "12"},         {-1, "-1"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(EnvironmentName(id), name) << id;
}

}  // namespace
}  // namespace Zentri

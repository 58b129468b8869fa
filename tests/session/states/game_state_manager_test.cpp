/*
 * Drives a GameStateManager frame by frame and checks its transitions through two records: the
 * calls it makes of the environment and the hooks its states receive. The fixture puts two lobby
 * states and one workout state under the machine. A switch between the two kinds goes through the
 * environment and takes frames, while one within a kind finishes inside the call. Tests that call
 * StartInMenu begin with the menu entered and both records empty. The button tests at the end run
 * without a machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/event_hub.h"
#include "engine/core/world.h"
#include "session/states/environment_switch.h"
#include "session/states/game_state_button.h"
#include "session/states/game_state_manager.h"
#include "support/world_fixture.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri {
namespace {

using kordo::testing::LogCapture;

/// Every call the machine makes of the environment manager, in order.
class RecordingEnvironments : public EnvironmentSwitch {
 public:
  int CurrentEnvironment() const override { return 0; }
  void SetDipCameraToBlack(bool dip) override { calls.push_back(dip ? "dip" : "no dip"); }
  void SelectWorkoutEnvironment(int environment) override {
    calls.push_back("select " + std::to_string(environment));
  }
  void SwitchToLobby() override { calls.push_back("lobby"); }
  void SwitchToWorkoutEnvironment() override { calls.push_back("workout"); }

  std::vector<std::string> calls;
};

/// A state that writes each hook it receives into a shared journal.
class JournalState : public GameState {
 public:
  std::vector<std::string>* journal = nullptr;
  // Dereferences `journal` unchecked, so AddState has to set it before a hook can arrive. An entry
  // reads object name, space, hook, as in "GameStateMenu enable".
  void Note(const char* hook) { journal->push_back(gameObject.name + " " + hook); }
  void OnEnableGameState() override { Note("enable"); }
  void OnDisableGameState() override { Note("disable"); }
  void OnPauseState() override { Note("pause"); }
  void OnUnPauseState() override { Note("unpause"); }
};

class GameStateManagerTest : public kordo::testing::WorldTest {
 protected:
  // The environment and the rig are in place before the machine is created, and the states become
  // its children before the first frame, in which it starts. `prepare` is the one state listed in
  // `inGameStates`.
  GameStateManagerTest() {
    EnvironmentSwitch::current = &environments;
    auto& rigObject = engine::CreateObject("Rig");
    engine::Ref<engine::Transform> rigRef(rigObject.transform);
    Vorta::CameraRigLink::rig = [rigRef] { return rigRef.Get(); };
    rig = &rigObject.transform;

    auto& machineObject = engine::CreateObject("GameStateManager");
    machine = &machineObject.AddComponent<GameStateManager>();
    menu = &AddState("GameStateMenu", true);
    results = &AddState("GameStateExerciseResults", true);
    prepare = &AddState("GameStateExercisePrepare", false);
    machine->inGameStates.push_back(engine::Ref<GameState>(prepare));
    machine->inGamePos = {0, 0, -1.5f};
    machine->inGameRot = {0, 90, 0};
  }

  JournalState& AddState(const std::string& name, bool usesLobby) {
    auto& state = engine::CreateObject(name, &machine->transform).AddComponent<JournalState>();
    state._usesLobby = usesLobby;
    state.journal = &journal;
    return state;
  }

  /// Runs the machine's start and its first transition into the menu.
  void StartInMenu() {
    // Three frames: the machine starts and asks for the menu, the menu becomes active, the menu is
    // enabled. Clearing the records afterwards leaves a test with just the entries of its own
    // switches.
    Step(3);
    journal.clear();
    environments.calls.clear();
  }

  RecordingEnvironments environments;
  std::vector<std::string> journal;
  engine::Transform* rig = nullptr;
  GameStateManager* machine = nullptr;
  JournalState* menu = nullptr;
  JournalState* results = nullptr;
  JournalState* prepare = nullptr;
};

// The three steps pin the order: the environment calls go out in the first frame, `activeState` is
// set in the second, and the enable hook arrives in the third. Code that reads `activeState` can
// therefore see a state that is not enabled yet.
TEST_F(GameStateManagerTest, TheFirstSwitchChangesTheEnvironmentWithoutFadeAndEnablesTwoFramesOn) {
  Step();  // the machine starts and asks for its start state
  EXPECT_EQ(environments.calls, (std::vector<std::string>{"no dip", "lobby"}));
  EXPECT_FALSE(results->gameObject.ActiveSelf());
  EXPECT_EQ(machine->activeState(), nullptr);
  Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine->activeState(), menu);
  Step();
  EXPECT_EQ(journal, std::vector<std::string>{"GameStateMenu enable"});
}

// Both states use the lobby, so no environment change is needed and no Step follows the switch.
// The journal also fixes the order: the old state is disabled before the new one is enabled.
TEST_F(GameStateManagerTest, AStateOfTheSameKindIsEnteredWithinTheCall) {
  StartInMenu();
  machine->SwitchState("GameStateExerciseResults");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"GameStateMenu disable", "GameStateExerciseResults enable"}));
  EXPECT_FALSE(menu->gameObject.ActiveSelf());
  EXPECT_TRUE(results->gameObject.ActiveSelf());
  EXPECT_TRUE(environments.calls.empty());
}

TEST_F(GameStateManagerTest, SwitchingToTheActiveStateOnlyHidesTheOthers) {
  StartInMenu();
  results->gameObject.SetActive(true);
  machine->SwitchState("GameStateMenu");
  Step(3);
  EXPECT_FALSE(results->gameObject.ActiveSelf());
  EXPECT_TRUE(menu->gameObject.ActiveSelf());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(environments.calls.empty());
}

// Menu to prepare crosses from lobby to workout, hence "dip" where the first switch after the
// start has "no dip".
TEST_F(GameStateManagerTest, AWorkoutStateFadesTheEnvironmentAndStandsTheRigAtTheInGamePose) {
  StartInMenu();
  machine->SwitchState("GameStateExercisePrepare");
  Step(3);
  EXPECT_EQ(environments.calls, (std::vector<std::string>{"dip", "workout"}));
  EXPECT_EQ(machine->activeState(), prepare);
  EXPECT_EQ(rig->Position(), glm::vec3(0, 0, -1.5f));
  EXPECT_NEAR(rig->EulerAnglesWorld().y, 90, 1e-3);
}

// A class started in the frames in which the menu is still being entered: the menu, already
// left, is not entered late on its hidden object, and the class state is entered once.
TEST_F(GameStateManagerTest, ASwitchWhileTheLastOneWaitsTakesOver) {
  StartInMenu();
  machine->SwitchState("GameStateExercisePrepare");
  Step(3);
  // Interrupts the menu's entry after one frame and after two, as it may be at a different stage
  // in each. A pass ends in prepare, which is where the next one has to begin.
  for (int frames : {1, 2}) {
    SCOPED_TRACE(frames);
    LogCapture log;
    machine->SwitchState("GameStateMenu");
    Step(frames);
    // Cleared after the waiting frames, so the counts below see just what arrives after the second
    // switch, including a late menu entry.
    journal.clear();
    machine->SwitchState("GameStateExercisePrepare");
    Step(4);
    EXPECT_EQ(machine->activeState(), prepare);
    EXPECT_TRUE(prepare->gameObject.ActiveSelf());
    EXPECT_FALSE(menu->gameObject.ActiveSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GameStateMenu enable"), 0);
    EXPECT_EQ(journal.back(), "GameStateExercisePrepare enable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GameStateExercisePrepare enable"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  }
}

// The environment is selected before the fade starts: the first tutorial gives "select 8", then
// "dip" and "workout". Both tutorials are workout states, so the second switch adds "select 10"
// and nothing else, within the call.
TEST_F(GameStateManagerTest, TheTutorialsSelectTheirEnvironmentFirst) {
  AddState("GameStateTutorial", false);
  AddState("GameStateTutorial_original", false);
  StartInMenu();
  machine->SwitchState("GameStateTutorial");
  Step(3);
  machine->SwitchState("GameStateTutorial_original");
  EXPECT_EQ(environments.calls,
            (std::vector<std::string>{"select 8", "dip", "workout", "select 10"}));
}

TEST_F(GameStateManagerTest, AnUnknownNameIsAnErrorAndChangesNothing) {
  StartInMenu();
  LogCapture log;
  machine->SwitchState("GameStateNowhere");
  Step(3);
  EXPECT_TRUE(log.Contains("GameStateNowhere"));
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
  EXPECT_EQ(machine->activeState(), menu);
  EXPECT_TRUE(menu->gameObject.ActiveSelf());
  EXPECT_TRUE(journal.empty());
}

// The machine takes up its states when it starts, so the object has to be inactive before
// StartInMenu. A state that the machine hides itself stays known: `results` is inactive after a
// normal start too and can still be entered.
TEST_F(GameStateManagerTest, AnInactiveStateAtStartIsNoState) {
  results->gameObject.SetActive(false);
  StartInMenu();
  LogCapture log;
  machine->SwitchState("GameStateExerciseResults");
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
  EXPECT_EQ(machine->StateNamed("GameStateExerciseResults"), nullptr);
  EXPECT_EQ(machine->activeState(), menu);
}

// Sends a pause before the start, while the first transition is pending, and once the menu is
// entered. Just the last stage reaches a hook.
TEST_F(GameStateManagerTest, PauseGoesToTheActiveStateOnly) {
  Vorta::GlobalPauseController::onChangePause->Invoke(true);
  EXPECT_TRUE(journal.empty()) << "the machine has not started";
  Step();
  Vorta::GlobalPauseController::onChangePause->Invoke(true);
  EXPECT_TRUE(journal.empty()) << "no state is active yet";
  StartInMenu();
  Vorta::GlobalPauseController::onChangePause->Invoke(true);
  Vorta::GlobalPauseController::onChangePause->Invoke(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"GameStateMenu pause", "GameStateMenu unpause"}));
}

// Both machines exist before the first frame, and the one created first stays `instance`. The
// other's whole object is gone after that frame, not just its component.
TEST_F(GameStateManagerTest, ASecondMachineRemovesItself) {
  LogCapture log;
  auto& second = engine::CreateObject("GameStateManager 2");
  second.AddComponent<GameStateManager>();
  Step();
  EXPECT_TRUE(log.Contains("Trying to creete a second instance of GameStateManager"));
  EXPECT_EQ(*GameStateManager::instance, machine);
  EXPECT_EQ(world.Find("GameStateManager 2"), nullptr);
}

TEST_F(GameStateManagerTest, StatesAndDeferredButtonsReachTheMachine) {
  StartInMenu();
  results->SwitchOn();
  EXPECT_EQ(machine->activeState(), results);

  auto& button = engine::CreateObject("Classes").AddComponent<GameStateButton>();
  button.stateName = "GameStateSurvivalPrepare";
  button.immediate = false;
  button.GoToGameState();
  EXPECT_EQ(machine->_nextGameState, "GameStateSurvivalPrepare");
}

class GameStateButtonTest : public kordo::testing::WorldTest {};

TEST_F(GameStateButtonTest, AnImmediateButtonPostsItsOwnStateName) {
  std::vector<std::string> heard;
  {
    engine::World::BuildScope scene(world);
    auto& hub = engine::CreateObject("Hub").AddComponent<EventHub>();
    for (const char* name : {"GameStateMenu", "GameStateExercisePrepare", "GameStateTutorial"}) {
      // Captures `name` by value, as the loop variable changes with each pass, and records it in
      // place of the event's argument, so `heard` shows which link fired.
      hub.Link(name)._stringEvent.Add(
          [&heard, name](const std::string&) { heard.push_back(name); });
    }
  }
  auto& button = engine::CreateObject("Button").AddComponent<GameStateButton>();
  for (const char* name : {"GameStateMenu", "GameStateExercisePrepare", "GameStateTutorial"}) {
    button.stateName = name;
    button.GoToGameState();
    Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"GameStateMenu", "GameStateExercisePrepare",
                                             "GameStateTutorial"}));
}

TEST_F(GameStateButtonTest, AnEmptyNameIsAnError) {
  LogCapture log;
  auto& button = engine::CreateObject("Quit button").AddComponent<GameStateButton>();
  button.GoToGameState();
  EXPECT_TRUE(log.Contains("Tried to switch to an empty state with button Quit button"));
  EXPECT_EQ(EventHub::QueuedCount(), 0u);
}

}  // namespace
}  // namespace Zentri

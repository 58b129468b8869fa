// Restart and replay by the mode being played: what analytics hears, which state is prepared,
// and whether the player's pause is lifted.
#include "ui/menu/ui_actions_button.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "content/workouts/workout_playlist.h"
#include "engine/core/world.h"
#include "services/analytics/recording_provider.h"
#include "session/states/environment_switch.h"
#include "session/states/game_state.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "support/world_fixture.h"
#include "vr/pause/global_pause_controller.h"

namespace Zentri {
namespace {

using Mode = GlobalStateTracking::ExcerciseMode;
using Pause = Vorta::GlobalPauseController;
using Posted = kordo::testing::RecordingProvider::Posted;

// Looks the property up by its exact name and returns the first match. The pointer leads into the
// event itself, so it is good only as long as that event is. Null means the event has no such
// property, which some tests expect.
const Analytics::AnalyticsValue* Field(const Posted& event, const std::string& name) {
  for (const auto& [key, value] : event.properties) {
    if (key == name) return &value;
  }
  return nullptr;
}

TEST(ReplayActionsFor, NamesTheEventsAndStateOfEachMode) {
  struct Case {
    Mode mode;
    const char* restarted;
    const char* replayed;
    const char* state;
  };
  // The enum value goes into the failure messages as a number, to tell which row of the table
  // failed.
  for (const Case& c : {
           Case{Mode::Workout, "class_restarted", "class_replayed", "GameStateExercisePrepare"},
           Case{Mode::Survival, "survival_restarted", "survival_replayed",
                "GameStateSurvivalPrepare"},
           Case{Mode::Training, "playlist_restarted", "playlist_replayed",
                "GameStateTrainingPrepare"},
           Case{Mode::None, "", "", ""},
           Case{Mode::MusicEditor, "", "", ""},
       }) {
    const auto actions = ReplayActionsFor(c.mode);
    EXPECT_EQ(actions.restartedEvent, c.restarted) << static_cast<int>(c.mode);
    EXPECT_EQ(actions.replayedEvent, c.replayed) << static_cast<int>(c.mode);
    EXPECT_EQ(actions.prepareState, c.state) << static_cast<int>(c.mode);
  }
}

/// The rooms stay as they are: the machine only needs someone to ask.
class StillRooms : public EnvironmentSwitch {
 public:
  int CurrentEnvironment() const override { return 0; }
  void SetDipCameraToBlack(bool) override {}
  void SelectWorkoutEnvironment(int) override {}
  void SwitchToLobby() override {}
  void SwitchToWorkoutEnvironment() override {}
};

// Sets up a world with a recording analytics provider, a state machine with the states that can be
// prepared, the current workout, and the button component under test. A test picks the mode with
// PausedIn, calls the component, and then reads the outcome through ActiveState and Last.
class ActionsTest : public kordo::testing::WorldTest {
 protected:
  ActionsTest() {
    EnvironmentSwitch::current = &rooms;
    provider = &kordo::testing::RecordingProvider::StartManager(world);

    auto& machineObject = world.CreateObject("GameStateManager");
    machine = &machineObject.AddComponent<GameStateManager>();
    // States are told apart by the name of their object and sit below the machine, so these
    // strings must match the names that ReplayActionsFor returns.
    for (const char* name : {"GameStateMenu", "GameStateExercisePrepare",
                             "GameStateSurvivalPrepare", "GameStateTrainingPrepare"}) {
      world.CreateObject(name, &machineObject.transform).AddComponent<GameState>();
    }
    current = &world.CreateObject("CurrentWorkout").AddComponent<CurrentWorkout>();
    actions = &world.CreateObject("Actions").AddComponent<UIActionsButton>();
    // Lets the objects start before a test uses them; the tests themselves begin without waiting.
    Step(3);
  }

  /// The player in the middle of a mode, paused by their own hand.
  void PausedIn(Mode mode) {
    // These are statics shared by the whole program, not members of the fixture, so a test has to
    // set the mode it needs before it acts.
    GlobalStateTracking::excerciseMode = mode;
    GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
    // Replaces whatever conditions were there, so the player's own pause is the only one in force.
    Pause::pauseConditions = Pause::PlayerPaused;
  }

  // A switch is not complete when the call that asks for it returns, so frames are run before the
  // machine is read. With no active state the name comes back empty.
  std::string ActiveState() {
    Step(3);
    auto* state = machine->activeState();
    return state ? state->gameObject.name : std::string();
  }

  // Runs frames first, because an event reaches the provider some time after it is posted. It then
  // goes through the whole record, so the latest event of that name wins over earlier ones. Null
  // means that none was posted.
  const Posted* Last(const std::string& name) {
    Step(2);
    const Posted* found = nullptr;
    for (const auto& event : provider->posted) {
      if (event.name == name) found = &event;
    }
    return found;
  }

  StillRooms rooms;
  kordo::testing::RecordingProvider* provider = nullptr;
  GameStateManager* machine = nullptr;
  CurrentWorkout* current = nullptr;
  UIActionsButton* actions = nullptr;
};

TEST_F(ActionsTest, RestartingAClassSaysWhichAndHowFarThenPreparesItUnpaused) {
  WorkoutDefinition::WorkoutPlaylist workout;
  // The definition is empty in a new playlist and has to be created before its name can be set.
  workout.definition.emplace();
  workout.definition->workoutName = "Fight Night Opener";
  current->SetWorkout(workout);
  const std::string classId = workout.workoutId().Text();
  // An empty id would make the comparisons below pass without proving anything.
  ASSERT_FALSE(classId.empty());
  current->_stateStats._workoutDuration = 95.5f;
  PausedIn(Mode::Workout);

  actions->RestartWorkout();
  EXPECT_EQ(ActiveState(), "GameStateExercisePrepare");
  // Only the player's bit is looked at, so other reasons to pause would not disturb the check.
  EXPECT_EQ(*Pause::pauseConditions & Pause::PlayerPaused, 0u);
  const auto* restarted = Last("class_restarted");
  ASSERT_NE(restarted, nullptr);
  ASSERT_NE(Field(*restarted, "classId"), nullptr);
  EXPECT_EQ(std::get<std::string>(*Field(*restarted, "classId")), classId);
  ASSERT_NE(Field(*restarted, "timeElapsed"), nullptr);
  // std::get demands the exact type: a time stored as a double would throw here and fail the test.
  EXPECT_FLOAT_EQ(std::get<float>(*Field(*restarted, "timeElapsed")), 95.5f);

  // The mode is still the one set by PausedIn above, so the replay again concerns the class.
  actions->ReplayWorkout();
  const auto* replayed = Last("class_replayed");
  ASSERT_NE(replayed, nullptr);
  ASSERT_NE(Field(*replayed, "classId"), nullptr);
  EXPECT_EQ(std::get<std::string>(*Field(*replayed, "classId")), classId);
  // The time played belongs to a restart, which breaks a class off; a replay carries the class id
  // alone.
  EXPECT_EQ(Field(*replayed, "timeElapsed"), nullptr);
}

TEST_F(ActionsTest, SurvivalAndPlaylistsPostBareEventsAndPrepareTheirOwnState) {
  PausedIn(Mode::Survival);
  actions->RestartWorkout();
  EXPECT_EQ(ActiveState(), "GameStateSurvivalPrepare");
  EXPECT_EQ(*Pause::pauseConditions & Pause::PlayerPaused, 0u);
  const auto* restarted = Last("survival_restarted");
  ASSERT_NE(restarted, nullptr);
  // In this mode the event names no class.
  EXPECT_EQ(Field(*restarted, "classId"), nullptr);

  // Sets the pause again, since the restart above lifted it; otherwise the last check could not
  // tell a replay from a restart.
  PausedIn(Mode::Training);
  actions->ReplayWorkout();
  EXPECT_EQ(ActiveState(), "GameStateTrainingPrepare");
  EXPECT_NE(Last("playlist_replayed"), nullptr);
  EXPECT_NE(*Pause::pauseConditions & Pause::PlayerPaused, 0u) << "only a restart lifts it";
}

TEST_F(ActionsTest, OutsideAPlayableModeNothingIsPostedOrSwitched) {
  // Starts from a state that neither action prepares, so a wrong switch would be seen as a change
  // of name.
  machine->SwitchState("GameStateMenu");
  ASSERT_EQ(ActiveState(), "GameStateMenu");
  // Counted after the frames that ActiveState runs, so events still on their way from the setup
  // are already included.
  const auto postedBefore = provider->posted.size();
  PausedIn(Mode::None);
  actions->RestartWorkout();
  actions->ReplayWorkout();
  EXPECT_EQ(ActiveState(), "GameStateMenu");
  // Gives a wrongly posted event the time to arrive; without these frames it could slip past the
  // count.
  Step(2);
  EXPECT_EQ(provider->posted.size(), postedBefore);
}

}  // namespace
}  // namespace Zentri

/*
 * Runs the pause arbiter, the input layer, the menu state and the in-game pause menu together and
 * checks that they agree. A pause reaches the menu in two ways: through the arbiter, by a
 * condition or the Back button, after which frames must run, or by a direct call on the
 * controller. The arbiter keeps a set of pause conditions and the game runs again only when none
 * is left, so the tests compare that set along with the menu's own state. The phase, the mode and
 * the room hook are static and shared, so they are set before use.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "engine/core/world.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/pause/pause_links.h"
#include "vr/vr_fixture.h"

namespace Zentri {
namespace {

using GPC = Vorta::GlobalPauseController;
using Phase = GlobalStateTracking::GlobalStates;
using Mode = GlobalStateTracking::ExcerciseMode;
using MenuPauseState = InGamePauseMenuController::MenuPauseState;
using MenuStates = Vorta::MenuState::State;

// The arbiter, the input layer, the menu state and the pause menu with its named parts, in the
// gym during a class unless a test says otherwise.
class InGamePauseMenuTest : public kordo::testing::VrWorldTest {
 protected:
  InGamePauseMenuTest() {
    // Reads the member at every call, so a test can change the environment after construction.
    Vorta::PauseLinks::currentEnvironment = [this] { return environment; };
    auto& global = engine::CreateObject("Global");
    menuState =
        &engine::CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
    auto& input = engine::CreateObject("Input");
    input.AddComponent<Vorta::InputController>();
    input.AddComponent<Vorta::InputOculus>();
    engine::CreateObject("Pause").AddComponent<GPC>();

    auto& ui = engine::CreateObject("InGameUI");
    controller = &ui.AddComponent<InGamePauseMenuController>();
    auto& menu = engine::CreateObject("InGamePauseMenu", &ui.transform);
    items = &engine::CreateObject("PauseMenuPanel", &menu.transform);
    song = &engine::CreateObject("INGAME_TRACK_DESCRIPTION", &items->transform);
    restart = &engine::CreateObject("RestartButton", &items->transform);
    gloves = &engine::CreateObject("GloveAdjustmentPanel", &menu.transform);
    // The panel starts hidden, as the menu panel and the glove panel take turns.
    gloves->SetActive(false);
    // Static values outlive a test, so the fixture sets them anew each time, before the first
    // frame.
    GlobalStateTracking::globalState = Phase::Workout;
    GlobalStateTracking::excerciseMode = Mode::Workout;
    Step();
  }

  // One full press and release, each with a frame of its own, so that two calls in a row are seen
  // as two presses.
  void PressBack() {
    runtime.Press(platform::VrHand::Right, platform::VrButton::Back);
    Step();
    runtime.Release(platform::VrHand::Right, platform::VrButton::Back);
    Step();
  }

  std::optional<int> environment = 1;
  Vorta::MenuState* menuState = nullptr;
  InGamePauseMenuController* controller = nullptr;
  engine::GameObject* items = nullptr;
  engine::GameObject* song = nullptr;
  engine::GameObject* restart = nullptr;
  engine::GameObject* gloves = nullptr;
};

TEST_F(InGamePauseMenuTest, APauseOpensTheMenuOnlyDuringASession) {
  const struct {
    Phase phase;
    bool opens;
  } cases[] = {{Phase::Lobby, false},
               {Phase::PostWorkout, false},
               {Phase::PreWorkout, true},
               {Phase::Workout, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    controller->pauseState = MenuPauseState::running;
    GlobalStateTracking::globalState = c.phase;
    // The queue may already hold events, so only the growth is compared: one event when the menu
    // opens, none otherwise.
    const auto queued = EventHub::QueuedCount();
    GPC::Pause(GPC::HmdRemoved);
    Step(2);
    // The game itself pauses in every phase; only the menu depends on being in a session.
    EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
    EXPECT_EQ(controller->pauseState == MenuPauseState::paused, c.opens);
    EXPECT_EQ(EventHub::QueuedCount(), queued + (c.opens ? 1 : 0));
    EXPECT_EQ(menuState->state() == MenuStates::PAUSED, c.opens);
    // Puts the menu state back by hand, so that the next case starts from the same point.
    menuState->ChangeState(MenuStates::INACTIVE);
    GPC::FullUnPause();
    Step(2);
    EXPECT_EQ(controller->pauseState, MenuPauseState::running);
  }
}

TEST_F(InGamePauseMenuTest, RestartIsOfferedInASoloClassOnly) {
  const struct {
    Mode mode;
    bool inRoom;
    bool shown;
  } cases[] = {{Mode::Workout, false, true},
               {Mode::Workout, true, false},
               {Mode::Survival, false, false},
               {Mode::Training, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GlobalStateTracking::excerciseMode = c.mode;
    // Refers to the case of this round, so the hook is replaced in each round before the menu
    // opens.
    InGamePauseMenuController::isInRoom = [&c] { return c.inRoom; };
    // Called directly, and the button is right on return without a frame in between.
    controller->PauseGame();
    EXPECT_EQ(restart->ActiveSelf(), c.shown);
    controller->UnpauseGame();
  }
  // The first argument decides alone here: with it set, the other two cannot bring the button
  // back.
  EXPECT_FALSE(RestartOffered(/*isTutorial=*/true, false, true)) << "never in a tutorial";
}

TEST_F(InGamePauseMenuTest, GloveAdjustmentHoldsThePauseAndBackReturnsToTheMenu) {
  PressBack();
  ASSERT_EQ(controller->pauseState, MenuPauseState::paused);
  // Adds a second reason to pause next to the player's own, and swaps the menu panel for the
  // gloves.
  controller->StartAdjustment();
  EXPECT_EQ(controller->pauseState, MenuPauseState::gloveAdjust);
  EXPECT_EQ(menuState->state(), MenuStates::GLOVES);
  EXPECT_TRUE(gloves->ActiveSelf());
  EXPECT_FALSE(items->ActiveSelf());

  // While the gloves are open, Back ends the adjustment and does not resume.
  PressBack();
  EXPECT_EQ(controller->pauseState, MenuPauseState::paused) << "back to the open menu";
  EXPECT_EQ(menuState->state(), MenuStates::PAUSED);
  EXPECT_FALSE(gloves->ActiveSelf());
  EXPECT_TRUE(items->ActiveSelf() && song->ActiveSelf());
  // An exact comparison: the gloves' condition is gone and the player's own is the only one left,
  // which is why the menu is shown again.
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);

  // Back with the menu open is the arbiter's: it resumes, and the menu closes.
  PressBack();
  Step();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  EXPECT_EQ(controller->pauseState, MenuPauseState::running);
  EXPECT_EQ(menuState->state(), MenuStates::INACTIVE);
}

TEST_F(InGamePauseMenuTest, EndingTheAdjustmentWithNothingElseLeftResumesAtOnce) {
  PressBack();
  controller->StartAdjustment();
  // A session action lifts the player's own pause: the gloves still hold the game.
  GPC::UnPause(GPC::PlayerPaused);
  // Frames have to pass here, as the point is that no later update resumes the game either.
  Step(2);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
  EXPECT_EQ(controller->pauseState, MenuPauseState::gloveAdjust);

  // In the test above the player's pause was still set and the menu came back. Here nothing else
  // holds the game, so ending the adjustment clears the last condition, and the menu closes
  // instead of opening.
  controller->EndAdjustment();
  Step(2);
  EXPECT_EQ(*GPC::pauseConditions, 0u);
  EXPECT_EQ(controller->pauseState, MenuPauseState::running);
  EXPECT_EQ(menuState->state(), MenuStates::INACTIVE);
}

}  // namespace
}  // namespace Zentri

/*
 * Checks how headset events, the Back button and session state combine into one pause. Reasons to
 * pause are bits in the shared `GPC::pauseConditions`; the arbiter turns that mask into `Running`
 * or `Paused` as frames pass and announces each change through `onChangePause`.
 * `FocusPauseController` sits on the rig and translates runtime events into those bits, while also
 * showing canvases and hiding the hands. Environment 0 stands for the lobby or locker room and 1
 * for a workout, and `PlayerPaused` is accepted only in the latter. A mask can therefore be right
 * one frame before the state follows it, which is why many tests step again between the two
 * checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/focus_pause_controller.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/pause/pause_links.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using GPC = GlobalPauseController;
using platform::VrEvent;
using platform::VrHand;
using States = Zentri::GlobalStateTracking::GlobalStates;

// A rig with hands, the input layer and the arbiter, in a world whose environment and session
// state the test sets.
class PauseTest : public kordo::testing::VrWorldTest {
 protected:
  // The links call back into the fixture each time they are asked, so a test changes the
  // environment or starts a fade just by assigning a member.
  PauseTest() {
    PauseLinks::currentEnvironment = [this] { return environment; };
    PauseLinks::isFading = [this] { return fading; };
    engine::CreateObject("Input").AddComponent<InputController>();
    engine::CreateObject("Oculus").AddComponent<InputOculus>();
    engine::CreateObject("Pause").AddComponent<GPC>();
    GPC::onChangePause->Add([this](bool paused) { changes.push_back(paused); });
  }

  // Kept out of the constructor because several tests need a world where nothing listens to
  // headset events. `left` and `right` stay null until this has run.
  FocusPauseController& AddRig() {
    auto& rig = engine::CreateObject("Rig");
    auto& space = engine::CreateObject("TrackingSpace", &rig.transform);
    left = &engine::CreateObject("LeftHandAnchor", &space.transform);
    right = &engine::CreateObject("RightHandAnchor", &space.transform);
    auto& focus = rig.AddComponent<FocusPauseController>();
    focus.canvasUnmounted = engine::CreateObject("Unmounted");
    focus.canvasDetached = engine::CreateObject("Detached");
    return focus;
  }

  // Sets the environment and the session state together. A test that changes only one of them
  // afterwards is checking that one on its own.
  void EnterWorkout() {
    environment = 1;
    *Zentri::GlobalStateTracking::globalState = States::Workout;
  }

  // The release and its own step are needed so that the next call produces a fresh down edge. The
  // second frame also gives the arbiter time to act on the changed mask.
  void PressBack() {
    runtime.Press(VrHand::Right, platform::VrButton::Back);
    Step();
    runtime.Release(VrHand::Right, platform::VrButton::Back);
    Step();
  }

  // An empty value stands for a world without an environment manager, which is different from
  // environment 0.
  std::optional<int> environment = 0;
  bool fading = false;
  std::vector<bool> changes;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
};

TEST_F(PauseTest, HeadsetOffInTheLockerRoomPausesUntilItIsBackOn) {
  auto& focus = AddRig();
  Step();
  runtime.Raise(VrEvent::HeadsetRemoved);
  Step();
  EXPECT_EQ(*GPC::pauseConditions, GPC::HmdRemoved) << "no player pause in the lobby";
  Step();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
  EXPECT_TRUE(focus.canvasUnmounted->ActiveSelf());
  EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf());

  runtime.Raise(VrEvent::HeadsetMounted);
  Step(2);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(focus.canvasUnmounted->ActiveSelf());
  EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());
}

TEST_F(PauseTest, HeadsetOffInAWorkoutStaysPausedUntilBack) {
  AddRig();
  EnterWorkout();
  Step();
  runtime.Raise(VrEvent::HeadsetRemoved);
  Step(2);
  // Mounting the headset clears `HmdRemoved`, but the removal also set `PlayerPaused` because a
  // workout was running. That bit remains until Back is pressed.
  runtime.Raise(VrEvent::HeadsetMounted);
  Step(3);
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
  PressBack();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  // Two conditions were set and cleared at different times, yet listeners hear one pause and one
  // resume: changes of the mask alone are not announced.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(PauseTest, BackTogglesOnlyAPauseOfThePlayersOwn) {
  EnterWorkout();
  Step();
  PressBack();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
  // With a second condition on, Back must leave the mask alone. Once `GloveAdjust` has gone, the
  // same press clears `PlayerPaused`.
  GPC::Pause(GPC::GloveAdjust);
  PressBack();
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused | GPC::GloveAdjust);
  GPC::UnPause(GPC::GloveAdjust);
  PressBack();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);

  // The session state still says `Workout` here, so environment 0 alone is what makes Back do
  // nothing.
  environment = 0;
  PressBack();
  EXPECT_EQ(*GPC::pauseConditions, 0u) << "Back does nothing in the locker room";
}

TEST_F(PauseTest, AbsentUserPausesAWorkoutButNotTheLobby) {
  runtime.Raise(VrEvent::HeadsetRemoved);  // no rig listens: only the presence changes
  Step(3);
  EXPECT_EQ(*GPC::pauseConditions, 0u) << "refused in the lobby, frame after frame";
  EnterWorkout();
  // The user is still absent on entering the workout, so this frame sets the bit that the lobby
  // refused. The state changes one frame later.
  Step();
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running) << "takes effect in the next frame";
  Step();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
}

TEST_F(PauseTest, PlayerPauseIsLockedAfterAWorkoutUntilFullUnPause) {
  EnterWorkout();
  GPC::Pause(GPC::PlayerPaused);
  *Zentri::GlobalStateTracking::globalState = States::PostWorkout;
  // The player's bit survives even when it is cleared together with another one, because the
  // session has moved on to `PostWorkout`.
  GPC::UnPause(GPC::PlayerPaused | GPC::HmdLost);
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused);
  GPC::FullUnPause();
  // `FullUnPause` has removed the locked bit, but outside a workout a new player pause is refused.
  // Of the two bits asked for, only `HmdOverlay` is set.
  GPC::Pause(GPC::PlayerPaused | GPC::HmdOverlay);
  EXPECT_EQ(*GPC::pauseConditions, GPC::HmdOverlay);
}

// Nothing pauses while the screen fades; what is still wrong when it has ended pauses then, and
// what has already gone again leaves no pause behind.
TEST_F(PauseTest, RequestsDuringAFadeLandWhenItEndsUnlessTheirCauseHasGone) {
  auto& focus = AddRig();
  EnterWorkout();
  Step();
  fading = true;
  runtime.Raise(VrEvent::HeadsetRemoved);
  // The overlay comes and goes within the fade, so its bit must be missing from the mask
  // afterwards. The headset stays off, so its request lands.
  runtime.Raise(VrEvent::OverlayShown);
  runtime.Raise(VrEvent::OverlayHidden);
  Step(3);
  EXPECT_EQ(*GPC::pauseConditions, 0u);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  // Only the pause waits for the fade; the canvas is shown right away.
  EXPECT_TRUE(focus.canvasUnmounted->ActiveSelf());

  fading = false;
  Step(2);
  EXPECT_EQ(*GPC::pauseConditions, GPC::HmdRemoved | GPC::PlayerPaused);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused);
  runtime.Raise(VrEvent::HeadsetMounted);
  Step(2);
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused) << "paused until the player resumes";
  PressBack();
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  // The player's own pause, asked for as a fade runs, lands too; one that ended with its
  // session does not, nor does anything once a match has cleared every condition.
  fading = true;
  PressBack();
  fading = false;
  Step(2);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Paused) << "Back during a fade";
  // Returns the mask to zero before the table below, so that whatever is set after a fade can come
  // only from the entry being tried.
  GPC::FullUnPause();
  Step();
  // Each entry pairs conditions requested during a fade with the call that withdraws them before
  // it ends. A waiting request that outlived its withdrawal would show up as a nonzero mask after
  // the two steps.
  const std::pair<std::uint32_t, void (*)()> cleared[] = {
      {GPC::PlayerPaused, &GPC::EndPlayerPause},
      {GPC::HmdLost | GPC::GloveAdjust, &GPC::FullUnPause},
  };
  for (const auto& [asked, clear] : cleared) {
    fading = true;
    GPC::Pause(asked);
    clear();
    fading = false;
    Step(2);
    EXPECT_EQ(*GPC::pauseConditions, 0u) << asked;
    EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running) << asked;
  }
}

// Nothing moves while there is no environment manager yet.
TEST_F(PauseTest, NothingMovesWithoutEnvironments) {
  GPC::Pause(GPC::HmdLost);
  environment.reset();
  Step(3);
  EXPECT_EQ(GPC::pauseState(), GPC::PauseState::Running);
  // The condition was recorded all along but never acted on. Withdrawing it before an environment
  // appears leaves nothing to announce, so `changes` stays empty.
  GPC::UnPause(GPC::HmdLost);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PauseTest, FocusLostIsClearedInTheLockerRoom) {
  EnterWorkout();
  GPC::Pause(GPC::FocusLost);
  Step();
  EXPECT_EQ(*GPC::pauseConditions, GPC::FocusLost | GPC::PlayerPaused);
  environment = 0;
  *Zentri::GlobalStateTracking::globalState = States::Lobby;
  // This frame clears `FocusLost` by itself, with no matching `UnPause`. The player's pause set
  // during the workout is kept, even in the lobby.
  Step();
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused);
}

TEST_F(PauseTest, EachNotificationSetsItsConditionAndLogs) {
  struct Case {
    VrEvent off;
    VrEvent on;
    std::uint32_t condition;
    std::string offLog;
    std::string onLog;
  };
  const Case cases[] = {
      {VrEvent::HeadsetRemoved, VrEvent::HeadsetMounted, GPC::HmdRemoved, "HMD removed",
       "HMD worn"},
      {VrEvent::TrackingLost, VrEvent::TrackingAcquired, GPC::HmdLost, "HMD detached",
       "HMD attached"},
      {VrEvent::InputFocusLost, VrEvent::InputFocusGained, GPC::InputFocusLost,
       "Input Focus Lost,  the application", "Input Focus Acquired, the application"},
      {VrEvent::OverlayShown, VrEvent::OverlayHidden, GPC::HmdOverlay,
       "System Overlay Presented, such as a dashboard. In this case the application  should",
       "System Overlay is invisible, resume the game"},
  };
  AddRig();
  EnterWorkout();
  for (const Case& c : cases) {
    kordo::testing::LogCapture log;
    runtime.Raise(c.off);
    Step();
    // Every trouble in a workout also sets `PlayerPaused`, so that bit is masked out here and
    // checked separately on the next line.
    EXPECT_EQ(*GPC::pauseConditions & ~GPC::PlayerPaused, c.condition) << c.offLog;
    EXPECT_TRUE(*GPC::pauseConditions & GPC::PlayerPaused) << c.offLog;
    EXPECT_FALSE(left->ActiveSelf()) << c.offLog;
    EXPECT_TRUE(log.Contains(c.offLog));
    runtime.Raise(c.on);
    Step();
    EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused) << c.onLog;
    EXPECT_TRUE(left->ActiveSelf()) << c.onLog;
    EXPECT_TRUE(log.Contains(c.onLog));
    // The player's bit outlives the end of each trouble. Without this reset it would still be on
    // when the next case begins.
    GPC::FullUnPause();
    Step();
  }
}

// The hands (and the laser on them) stay hidden while any trouble is still on, whichever ends
// first.
TEST_F(PauseTest, HandsComeBackOnlyWhenTheLastTroubleEnds) {
  const std::pair<VrEvent, VrEvent> troubles[] = {
      {VrEvent::HeadsetRemoved, VrEvent::HeadsetMounted},
      {VrEvent::TrackingLost, VrEvent::TrackingAcquired},
      {VrEvent::InputFocusLost, VrEvent::InputFocusGained},
      {VrEvent::OverlayShown, VrEvent::OverlayHidden},
      {VrEvent::FocusLost, VrEvent::FocusGained},
  };
  AddRig();
  EnterWorkout();
  Step();
  for (const auto& [firstOn, firstOff] : troubles) {
    for (const auto& [secondOn, secondOff] : troubles) {
      // Five troubles give 25 combinations, and leaving out the equal ones makes 20. Both orders
      // of each pair are run, so each trouble gets to end first while the other is still on.
      if (firstOn == secondOn) continue;
      runtime.Raise(firstOn);
      runtime.Raise(secondOn);
      Step();
      runtime.Raise(firstOff);
      Step();
      EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf())
          << static_cast<int>(firstOn) << " ended, " << static_cast<int>(secondOn) << " still on";
      runtime.Raise(secondOff);
      Step();
      EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf())
          << static_cast<int>(firstOn) << " and " << static_cast<int>(secondOn) << " ended";
      GPC::FullUnPause();
      Step();
    }
  }
}

TEST_F(PauseTest, BackgroundingSavesTheAccountWhenThereIsOne) {
  auto& focus = AddRig();
  EnterWorkout();
  Step();
  // `forceAccountSave` has not been assigned yet, so this notification has to work without a save.
  // It sets `PlayerPaused` but no bit of its own.
  runtime.Raise(VrEvent::FocusLost);
  Step();
  EXPECT_EQ(*GPC::pauseConditions, GPC::PlayerPaused) << "without an account manager too";
  EXPECT_FALSE(right->ActiveSelf());

  int saves = 0;
  PauseLinks::forceAccountSave = [&] { ++saves; };
  focus.OnApplicationPause(true);
  focus.OnApplicationFocus(false);
  focus.OnApplicationPause(false);
  // Being paused and losing focus save once each, and the resume call adds nothing, which makes 2.
  // Only regaining focus brings the hands back.
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(right->ActiveSelf()) << "still in the background";
  focus.OnApplicationFocus(true);
  EXPECT_TRUE(right->ActiveSelf());
}

TEST_F(PauseTest, MenuStateAnnouncesEveryWrite) {
  auto& menu = engine::CreateObject("MenuState").AddComponent<MenuState>();
  std::vector<std::pair<MenuState::State, MenuState::State>> seen;
  MenuState::OnStateChange->Add(
      [&](MenuState::State from, MenuState::State to) { seen.emplace_back(from, to); });
  menu.state(MenuState::State::PAUSED);
  // Writing the value already held is announced as well, so listeners can receive a change from
  // `PAUSED` to `PAUSED`.
  menu.ChangeState(MenuState::State::PAUSED);
  using S = MenuState::State;
  EXPECT_EQ(seen, (std::vector<std::pair<S, S>>{{S::INACTIVE, S::PAUSED}, {S::PAUSED, S::PAUSED}}));
}

}  // namespace
}  // namespace Vorta

// Moments at which a player once lost the way home: each is played as it happened, and the
// pause menu's quit must still take the player back to the lobby's home panel.
#include <gtest/gtest.h>

#include "core/constants/constants.h"
#include "journeys/journey_fixture.h"
#include "platform/vr/scripted_runtime.h"
#include "session/states/environment_switch.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo::testing {
namespace {

using Zentri::GlobalStateTracking;

class WayHomeJourney : public JourneyFromMenu {
 protected:
  static int Environment() {
    auto* environments = *Zentri::EnvironmentSwitch::current;
    return environments ? environments->CurrentEnvironment() : -1;
  }
  bool Offered(const std::string& name) {
    for (const auto& control : player->Controls()) {
      if (control.name == name) return true;
    }
    return false;
  }
  /// Back pauses what plays, the menu's quit leaves it, and the home panel comes back.
  void QuitToHome() {
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
    ASSERT_TRUE(player->UntilState("GameStateMenu", 30)) << player->Failure();
    ASSERT_TRUE(Until([this] { return MenuReady() && Shown("Panel_HOME"); }, 30));
    EXPECT_EQ(Environment(), 0);
    EXPECT_FALSE(Vorta::GlobalPauseController::IsPaused());
  }
};

// The tutorial chosen while the lobby still loads behind a quit class starts once the lobby is
// there, in its own gym, and can be paused and quit.
TEST_F(WayHomeJourney, TheTutorialChosenAsAQuitClassFadesOutRunsInItsGym) {
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(5));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(Until([this] { return Offered("TutorialButton"); }, 5));
  ASSERT_FALSE((*Zentri::EnvironmentSwitch::current)->IsReady()) << "the lobby is already there";
  // A pull while the screen is still dark presses nothing; the lobby takes it once it shows.
  ASSERT_TRUE(player->Click("TutorialButton")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(StateName(), "GameStateMenu");
  ASSERT_TRUE(player->UntilState("GameStateMenu", 30)) << player->Failure();
  ASSERT_TRUE(player->Click("TutorialButton")) << player->Failure();

  ASSERT_TRUE(Until(
      [] {
        return StateName() == "GameStateTutorial_original" &&
               Environment() == Zentri::EnvironmentSwitch::PSVRGymTutorial;
      },
      30))
      << "state " << StateName() << " in environment " << Environment();
  ASSERT_TRUE(player->Wait(3));
  EXPECT_EQ(Environment(), Zentri::EnvironmentSwitch::PSVRGymTutorial);
  EXPECT_EQ(*GlobalStateTracking::globalState, GlobalStateTracking::GlobalStates::Workout);
  Look("tutorial-after-quit-class");
  QuitToHome();
}

// Under the headset's dashboard the hands and their laser stay hidden, even when the window's
// focus comes back; once it goes, the pause menu is within reach, and so is the restarted class's.
TEST_F(WayHomeJourney, AClassRestartedAfterTheDashboardKeepsItsMenuWithinReach) {
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateExercise", 30)) << player->Failure();
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  auto& headset = *player->Host().Scripted();
  for (const auto event : {platform::VrEvent::OverlayShown, platform::VrEvent::FocusLost,
                           platform::VrEvent::FocusGained}) {
    headset.Raise(event);
    ASSERT_TRUE(player->Wait(0.2));
  }
  auto* rig = *Vorta::KordoCameraRig::instance;
  ASSERT_TRUE(rig);
  EXPECT_FALSE(rig->rightHandAnchor->gameObject.ActiveSelf()) << "the dashboard is still up";
  EXPECT_FALSE(player->Click("RestartButton"));
  headset.Raise(platform::VrEvent::OverlayHidden);
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("RestartButton")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateExercisePrepare", 5));
  ASSERT_TRUE(player->UntilState("GameStateExercise", 30)) << player->Failure();
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(rig->controllerState(), Vorta::KordoCameraRig::ControllerState::showLaser);
  Look("restart-after-dashboard");
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 30)) << player->Failure();
  ASSERT_TRUE(Until([this] { return MenuReady() && Shown("Panel_HOME"); }, 30));
  EXPECT_FALSE(Vorta::GlobalPauseController::IsPaused());
}

}  // namespace
}  // namespace kordo::testing

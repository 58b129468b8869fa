// Moments at which a player once lost the way home: each is played as it happened, and the
// pause menu's quit must still take the player back to the lobby's home panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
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

// The dashboard brought up as the lobby fades out towards play pauses the lobby, where no
// session hears of it; the session is paused with its menu once its room is reached, and plays
// on from it.
struct WayIn {
  const char* name;
  /// The clicks from the home panel; "room" is the first room the picker offers, "yes" a
  /// question's Yes.
  std::vector<std::string> clicks;
  const char* state;
  friend void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }
};

class DashboardOnTheWayIn : public WayHomeJourney, public ::testing::WithParamInterface<WayIn> {};

TEST_P(DashboardOnTheWayIn, PausesThePlayWithItsMenuOnceItsRoomIsReached) {
  const auto& way = GetParam();
  for (std::size_t i = 0; i < way.clicks.size(); ++i) {
    if (i > 0) ASSERT_TRUE(player->Wait(1));
    const auto& click = way.clicks[i];
    if (click == "yes") {
      ASSERT_TRUE(Until([this] { return player->Answer(true); }, 5)) << "nothing was asked";
    } else if (click == "room") {
      std::string room;
      for (const auto& control : player->Controls()) {
        if (room.empty() && control.name.starts_with("Environment ")) room = control.name;
      }
      ASSERT_TRUE(player->Click(room)) << player->Failure();
    } else {
      ASSERT_TRUE(player->Click(click)) << player->Failure();
    }
  }
  // The last click has the lobby fade out: the dashboard comes up in it.
  ASSERT_EQ(StateName(), "GameStateMenu");
  ASSERT_NE(*Zentri::ScreenFade::fadeState, Zentri::ScreenFade::FadeState::off);
  auto& headset = *player->Host().Scripted();
  headset.Raise(platform::VrEvent::OverlayShown);
  ASSERT_TRUE(player->UntilState(way.state, 60)) << player->Failure();
  ASSERT_TRUE(player->Wait(2));
  EXPECT_TRUE(Vorta::GlobalPauseController::IsPaused()) << "it plays on under the dashboard";
  EXPECT_TRUE(State()->isPaused || std::string(way.state).ends_with("Prepare"));
  headset.Raise(platform::VrEvent::OverlayHidden);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_TRUE(Vorta::GlobalPauseController::IsPaused()) << "until the player resumes";
  ASSERT_TRUE(player->Click("Resume")) << "the pause menu shows: " << player->Failure();
  player->Box(BoxerStyle::Clean);
  const int before = player->CurrentStatus().hit;
  EXPECT_TRUE(Until([&] { return player->CurrentStatus().hit > before; }, 90))
      << "nothing flew after Resume";
  QuitToHome();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DashboardOnTheWayIn,
    ::testing::Values(WayIn{"Tutorial", {"TutorialButton"}, "GameStateTutorial_original"},
                      WayIn{"Class", {"Start", "room", "StartButton"}, "GameStateExercisePrepare"},
                      WayIn{"Survival",
                            {"Classes", "Category Survival", "yes", "room", "StartButton"},
                            "GameStateSurvivalPrepare"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kordo::testing

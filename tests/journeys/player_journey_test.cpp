// The player's own means in the real game: waiting for states, the controls on offer, the laser,
// Back, and the body that throws punches in the gloves the player sees.
#include <gtest/gtest.h>

#include "app/game_host.h"
#include "engine/core/world.h"
#include "journeys/journey_fixture.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo::testing {
namespace {

using Zentri::Body::Action;
using Zentri::Body::Level;
using Zentri::Body::Move;
using Zentri::Body::Side;

TEST_F(Journey, WaitsForTheMenuAndSaysWhatItCannotDo) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  EXPECT_EQ(player->State(), "GameStateMenu");

  EXPECT_FALSE(player->Click("No such control"));
  EXPECT_EQ(player->Failure(), "nothing to click is called No such control");
  EXPECT_FALSE(player->UntilState("GameStateNowhere", 2));
  EXPECT_NE(player->Failure().find("GameStateNowhere not reached in 2 s"), std::string::npos)
      << player->Failure();

  EXPECT_TRUE(player->PressBack());
  EXPECT_TRUE(player->Wait(1));
  EXPECT_EQ(player->State(), "GameStateMenu") << "Back in the menu leaves the menu up";

  // The home's controls, by name and by the text they show; a hidden popup offers nothing.
  const auto Offers = [&](const std::string& name) {
    for (const auto& control : player->Controls()) {
      if (control.name == name || control.text == name) return true;
    }
    return false;
  };
  EXPECT_TRUE(Offers("Help"));
  EXPECT_TRUE(Offers("Exit"));
  EXPECT_FALSE(Offers("Yes"));
  ASSERT_TRUE(player->Click("Help")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Offers("Back"));
  EXPECT_FALSE(Offers("Exit"));
  Look("menu-help");
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Offers("Exit")) << "Back returns to the home";
  // A control clicked once stays the selection; the laser still reaches it for the next click.
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_TRUE(player->Click(">")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(player->Click(">")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(0.5));
  const auto status = player->CurrentStatus();
  EXPECT_EQ(status.state, "GameStateMenu");
  EXPECT_GT(status.seconds, 3);
  EXPECT_EQ(status.spawned, 0);

  // At the end the player leaves by the menu's Exit, and answers its question.
  player->Quit();
  EXPECT_TRUE(log.Contains("Calling Application Quit"));
}

// With the gloves out, a move of the body is the glove's move on screen: it leaves the guard,
// reaches out along the lane and comes back.
TEST_F(Journey, TheGloveThrowsWhatTheBodyThrows) {
  ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
  auto* rig = *Vorta::KordoCameraRig::instance;
  ASSERT_NE(rig, nullptr);
  rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  player->Box(BoxerStyle::Clean);  // fists up in guard
  ASSERT_TRUE(player->Wait(1));
  auto& glove = rig->boxingGloveLeft->transform;
  const glm::vec3 guard = glove.Position();
  Look("gloves-guard");

  player->Throw(Action{Move::Jab, Side::Left, Level::High});
  float reach = guard.z;
  for (int frame = 0; frame < 20; ++frame) {
    ASSERT_TRUE(player->Wait(1.0 / 72));
    reach = std::max(reach, glove.Position().z);
    if (frame == 7) Look("gloves-jab");
  }
  EXPECT_GT(reach - guard.z, 0.2f) << "the jab reaches out";
  ASSERT_TRUE(player->Wait(1));
  EXPECT_LT(glm::distance(glove.Position(), guard), 0.02f) << "and comes back to the guard";

  player->Throw(Action{Move::Hook, Side::Right, Level::High});
  ASSERT_TRUE(player->Wait(0.26));
  Look("gloves-hook");
  player->Throw(Action{Move::Squat});
  ASSERT_TRUE(player->Wait(0.34));
  Look("gloves-squat");
}

}  // namespace
}  // namespace kordo::testing

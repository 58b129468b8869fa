// The button on the post at the player's right hand in the locker room: touched with the
// controller and let go of, it brings the menu home from wherever it was.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "journeys/journey_fixture.h"
#include "scenes/startup/home_button.h"
#include "ui/browser/workout_button.h"

namespace kordo::testing {
namespace {

TEST_F(JourneyFromMenu, TouchingTheHomeButtonBringsTheMenuHome) {
  auto* cap = World().Find("HomeButton/Stand/Cap");
  ASSERT_NE(cap, nullptr);
  const glm::vec3 button = cap->transform.Position();
  ASSERT_TRUE(player->Click("Settings")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_FALSE(Shown("Panel_HOME"));

  player->Gaze(button);
  ASSERT_TRUE(player->Wait(0.3));
  Look("home-button");
  ASSERT_TRUE(player->Touch(platform::VrHand::Right, button)) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Shown("Panel_HOME")) << "the home panel is back";
  player->Gaze(std::nullopt);
  ASSERT_TRUE(player->Wait(0.5));

  // It belongs to the locker room: in a class it is not there.
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  EXPECT_FALSE(Shown("HomeButton/Stand"));
}

// The hand that touches the button also aims its laser at the list of classes: the press is the
// button's alone, no class is chosen, and the home panel is what shows.
TEST_F(JourneyFromMenu, TheHomeButtonWinsOverTheClassTheLaserPointsAt) {
  auto* cap = World().Find("HomeButton/Stand/Cap");
  ASSERT_NE(cap, nullptr);
  const glm::vec3 button = cap->transform.Position();
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(Until([&] { return Shown("ClassTile"); }, 10));
  int chosen = 0;
  for (auto* tile : World().FindObjectsOfType<Zentri::Kordo::UI::WorkoutButton>()) {
    if (auto* pressed = tile->button.Get()) pressed->onClick.Add(*tile, [&chosen] { ++chosen; });
  }
  player->Gaze(button);
  ASSERT_TRUE(player->Wait(0.3));
  ASSERT_TRUE(player->Touch(platform::VrHand::Right, button)) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  Look("home-button-over-classes");
  EXPECT_TRUE(Shown("Panel_HOME"));
  EXPECT_FALSE(Shown("Panel_ENVIRONMENT"));
  EXPECT_EQ(chosen, 0) << "the class under the laser was chosen too";
}

}  // namespace
}  // namespace kordo::testing

// Restarting a class from the pause menu in the real game: the menu steps forward as it is
// called up, and Restart says so to analytics, prepares the same class again and resumes.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/game_host.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "journeys/journey_fixture.h"
#include "services/analytics/recording_provider.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace kordo::testing {
namespace {

using Pause = Vorta::GlobalPauseController;

// Boxes four seconds of a class, pauses it with Back and presses Restart, then checks the running
// game and the recorded events. The recorder and the class id are taken before the pause, so that
// the restart's event is caught and the id can be compared afterwards.
TEST_F(Journey, RestartFromThePauseMenuPreparesTheSameClassAgainAndSaysSo) {
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  auto& world = player->Host().World();
  auto& analytics = RecordingProvider::Listen(world);
  const std::string classId = (*Zentri::CurrentWorkout::instance)->_workout->workoutId().Text();
  ASSERT_TRUE(player->Wait(4));

  ASSERT_TRUE(player->PressBack());
  // Looked up only after Back, since a hidden object is not found by its path; the pointer is kept
  // to see the menu hidden again later.
  auto* menu = world.Find("InGameUI/InGamePauseMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(player->Wait(0.05));
  ASSERT_TRUE(menu->ActiveInHierarchy());
  const float appearing = menu->transform.LocalScale().x;
  Look("pause-menu-appearing");
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_LT(appearing, 0.99f) << "the menu steps forward as it shows";
  EXPECT_FLOAT_EQ(menu->transform.LocalScale().x, 1) << "and rests at its own size";
  Look("pause-menu-shown");

  ASSERT_TRUE(player->Click("Restart")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateExercise", 60)) << player->Failure();
  EXPECT_FALSE(menu->ActiveInHierarchy());
  // The conditions are a bit mask; only the player's own bit has to be clear here.
  EXPECT_EQ(*Pause::pauseConditions & Pause::PlayerPaused, 0u) << "the class runs again";
  EXPECT_EQ((*Zentri::CurrentWorkout::instance)->_workout->workoutId().Text(), classId);
  ASSERT_TRUE(player->Wait(2));
  // The loop has no break, so the last matching event is the one checked.
  const RecordingProvider::Posted* restarted = nullptr;
  for (const auto& event : analytics.posted) {
    if (event.name == "class_restarted") restarted = &event;
  }
  ASSERT_NE(restarted, nullptr);
  // An event without timeElapsed leaves -1 and fails the check below; a value of another type than
  // float makes std::get throw.
  float elapsed = -1;
  for (const auto& [key, value] : restarted->properties) {
    if (key == "timeElapsed") elapsed = std::get<float>(value);
  }
  EXPECT_EQ(RecordingProvider::Text(*restarted, "classId"), classId);
  EXPECT_GT(elapsed, 0) << "the seconds boxed before the restart";
}

}  // namespace
}  // namespace kordo::testing

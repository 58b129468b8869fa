// The scripted boxer, clean, through every shipped class from its get-ready to its results: it
// hits every cue of every class. Long: it plays all of them.
#include <gtest/gtest.h>

#include <string>

#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "journeys/journey_fixture.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "session/stats/current_workout.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class BoxerEveryClassSoak : public JourneyFromMenu {};

TEST_F(BoxerEveryClassSoak, ACleanBoxerHitsEveryCueOfEveryShippedClass) {
  int spawned = 0, hit = 0, missed = 0;
  MoveCueControllerBase::onMoveCueEvent->Add(
      [&](CueEvent event, const Zentri::MusicActions::MoveAction&) {
        if (event == CueEvent::spawned) ++spawned;
        if (event == CueEvent::hit) ++hit;
        if (event == CueEvent::missed) ++missed;
      });
  player->Box(BoxerStyle::Clean);
  auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
  ASSERT_GT(catalogue->workoutList->size(), 1u);
  for (const auto& workout : *catalogue->workoutList) {
    const std::string name = workout.definition->workoutName;
    SCOPED_TRACE(name);
    spawned = hit = missed = 0;
    (*Zentri::CurrentWorkout::instance)->SetWorkout(workout);
    Zentri::EventHub::InvokeString("GameStateExercisePrepare");
    const double limit = workout.definition->duration + 600;
    ASSERT_TRUE(player->UntilState("GameStateExerciseResults", limit)) << player->Failure();
    EXPECT_GT(spawned, 20);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(hit, spawned);
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(player->Click("Continue")) << player->Failure();
    ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
    // As a player does, the next class is chosen once the menu stands.
    ASSERT_TRUE(Until(MenuReady, 30)) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
  }
}

}  // namespace
}  // namespace kordo::testing

// The scripted boxer in a shipped class of the real game: the same cues, counters and results as
// any player's, judged by the game alone. The class is made current as the class browser makes
// it; everything after that is the boxer's poses.
#include <gtest/gtest.h>

#include <map>

#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "session/stats/current_workout.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class BoxerClassJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
    for (int i = 0; i < 600 && !Ready(); ++i) ASSERT_TRUE(player->Wait(0.1));
    ASSERT_TRUE(Ready());
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent event, const Zentri::MusicActions::MoveAction& action) {
          if (event == CueEvent::hit) ++hits[action.moveType];
          if (event == CueEvent::missed) ++misses[action.moveType];
        });
  }

  static bool Ready() {
    auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
    auto* accounts = *Zentri::Profiles::AccountManager::instance;
    return catalogue && catalogue->workoutsLoaded && accounts && accounts->CurrentProfile();
  }

  /// Plays the first class of the catalogue to its results with the boxer in `style`.
  Player::Status Play(BoxerStyle style) {
    auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
    for (auto& workout : *catalogue->workoutList) {
      if (!workout.songs || workout.songs->empty()) continue;
      (*Zentri::CurrentWorkout::instance)->SetWorkout(workout);
      break;
    }
    Zentri::EventHub::InvokeString("GameStateExercisePrepare");
    player->Box(style);
    EXPECT_TRUE(player->UntilState("GameStateExercise", 30)) << player->Failure();
    player->Wait(20);
    Look(std::string("boxer-") + (style == BoxerStyle::Clean ? "clean" : "other"));
    EXPECT_TRUE(player->UntilState("GameStateExerciseResults", 900)) << player->Failure();
    return player->CurrentStatus();
  }

  int Count(const std::map<MoveType, int>& counts, std::initializer_list<MoveType> types) {
    int n = 0;
    for (auto type : types) n += counts.contains(type) ? counts.at(type) : 0;
    return n;
  }

  std::map<MoveType, int> hits;
  std::map<MoveType, int> misses;
};

constexpr std::initializer_list<MoveType> kPunches = {MoveType::Boxing_Jab, MoveType::Boxing_Hook,
                                                      MoveType::Boxing_UpperCut};
constexpr std::initializer_list<MoveType> kBody = {MoveType::Boxing_Block, MoveType::Boxing_Dodge,
                                                   MoveType::Boxing_Squat};

TEST_F(BoxerClassJourney, ACleanBoxerHitsEveryCueOfAClass) {
  const auto status = Play(BoxerStyle::Clean);
  EXPECT_GT(status.spawned, 20);
  EXPECT_EQ(status.missed, 0);
  EXPECT_EQ(status.hit, status.spawned);
  EXPECT_GT(Count(hits, kPunches), 10);
  ASSERT_TRUE(status.score);
  EXPECT_GT(*status.score, 0);
}

TEST_F(BoxerClassJourney, AnIdleBoxerHitsNothingAndScoresNothing) {
  const auto status = Play(BoxerStyle::Idle);
  EXPECT_EQ(Count(hits, kPunches) + Count(hits, kBody), 0);
  EXPECT_GT(Count(misses, kPunches), 10);
  ASSERT_TRUE(status.score);
  EXPECT_EQ(*status.score, 0);
}

TEST_F(BoxerClassJourney, AWrongHandedBoxerScoresNoPunch) {
  Play(BoxerStyle::WrongHand);
  EXPECT_EQ(Count(hits, kPunches), 0);
  EXPECT_GT(Count(misses, kPunches), 10);
}

}  // namespace
}  // namespace kordo::testing

// The scripted boxer in a shipped class of the real game, chosen in the class browser and the
// room picker by the laser: the same cues, counters and results as any player's, judged by the
// game alone.
#include <gtest/gtest.h>

#include <map>

#include "journeys/journey_fixture.h"
#include "rhythm/cues/move_cue_controller_base.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class BoxerClassJourney : public JourneyFromMenu {
 protected:
  void SetUp() override {
    JourneyFromMenu::SetUp();
    if (HasFatalFailure()) return;
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent event, const Zentri::MusicActions::MoveAction& action) {
          if (event == CueEvent::hit) ++hits[action.moveType];
          if (event == CueEvent::missed) ++misses[action.moveType];
        });
  }

  /// Plays the shortest class to its results with the boxer in `style`, chosen by clicks.
  Player::Status Play(BoxerStyle style) {
    player->Box(style);
    EXPECT_TRUE(player->StartClass()) << player->Failure();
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

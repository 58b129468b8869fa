// The scripted boxer in a shipped class of the real game, chosen in the class browser and the
// room picker by the laser: the same cues, counters and results as any player's, judged by the
// game alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "journeys/journey_fixture.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/hud/counter_views.h"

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

// The lanes and the HUD stand where they do for a player of the default height, against the
// eyes of a short and of a tall one: each punch meets them between the chin and the solar plexus,
// and the score panel stands at the same height against the eyes.
TEST_F(BoxerClassJourney, LanesAndTheHudMeetAShortAndATallPlayerAlike) {
  std::vector<float> hudAgainstEyes;
  for (float height : {1.5f, 2.0f}) {
    SCOPED_TRACE(height);
    if (!hudAgainstEyes.empty()) Restart();
    ToMenu();
    player->Stand(height);
    player->Box(BoxerStyle::Clean);
    ASSERT_TRUE(player->StartClass()) << player->Failure();
    std::vector<float> punches;  // each punch cue's lane height against the eyes
    std::vector<const MoveCueControllerBase*> seen;
    const double end = World().time.time + 20;
    while (World().time.time < end) {
      ASSERT_TRUE(Frames(1)) << player->Failure();
      auto* eyes = engine::Camera::Main();
      auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance;
      if (!eyes || !factory) continue;
      for (const auto& ref : factory->_activeMoveCues) {
        const auto* cue = ref.Get();
        if (!cue || cue->_movePhase != MoveCueControllerBase::MovePhase::Halfway) continue;
        const auto type = cue->moveAction.moveType;
        if (type != MoveType::Boxing_Jab && type != MoveType::Boxing_Hook &&
            type != MoveType::Boxing_UpperCut) {
          continue;
        }
        if (std::find(seen.begin(), seen.end(), cue) != seen.end()) continue;
        seen.push_back(cue);
        // The lane the cue flies in, which it meets the player on.
        const auto* parent = cue->transform.Parent();
        const glm::vec3 lane =
            parent ? parent->TransformPoint(cue->SpawnPosition) : cue->SpawnPosition;
        punches.push_back(lane.y - eyes->transform.Position().y);
      }
    }
    ASSERT_GT(punches.size(), 5u);
    for (float y : punches) {
      EXPECT_LT(y, -0.05f);
      EXPECT_GT(y, -0.6f);
    }
    auto* panel = World().FindObjectOfType<Zentri::ScoreView>(true);
    ASSERT_NE(panel, nullptr);
    hudAgainstEyes.push_back(panel->transform.Position().y -
                             engine::Camera::Main()->transform.Position().y);
  }
  EXPECT_NEAR(hudAgainstEyes[0], hudAgainstEyes[1], 0.03f);
}

}  // namespace
}  // namespace kordo::testing

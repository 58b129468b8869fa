// Cues played by a rig of gloves and a head moving along human paths at human speed, on the
// virtual clock, through the real contact volumes of the game's cue templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/constants/constants.h"
#include "cue_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace kordo::testing {
namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

/// Eased travel from `from` to `to` between t0 and t1, resting before and after.
glm::vec3 Ease(double t, double t0, double t1, glm::vec3 from, glm::vec3 to) {
  const double u = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
  const float s = static_cast<float>(u * u * (3 - 2 * u));
  return from + (to - from) * s;
}

class CuePlayTest : public CueWorldTest {
 protected:
  // The left glove in guard before the left shoulder, and where a jab at the high lane ends.
  static constexpr glm::vec3 kGuardLeft{-0.18f, 1.40f, 0.12f};
  static constexpr glm::vec3 kJabEndLeft{-0.18f, 1.42f, 0.58f};

  int TotalPoints() const {
    return std::accumulate(session.points.begin(), session.points.end(), 0);
  }
};

TEST_F(CuePlayTest, AnUntouchedCueRaisesItsPhasesInOrderAndGoesBackToItsPool) {
  const auto idle = factory->_idleMoveCues.size();
  Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  EXPECT_EQ(factory->_idleMoveCues.size(), idle - 1);
  Run(4);
  std::vector<CueEvent> seen;
  for (const auto& e : log) seen.push_back(e.event);
  EXPECT_EQ(seen,
            (std::vector<CueEvent>{CueEvent::spawned, CueEvent::playerHalfway,
                                   CueEvent::playerReached, CueEvent::missed, CueEvent::destroy}));
  EXPECT_EQ(session.streakResets, 1);
  EXPECT_TRUE(factory->_activeMoveCues.empty());
  EXPECT_EQ(factory->_idleMoveCues.size(), idle);
}

TEST_F(CuePlayTest, AJabAlongAHumanPathScoresAndBurstsTheCue) {
  auto& glove = Glove(Hand::Left, kGuardLeft);
  const double reach = Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  // About 3.5 m/s over the last 0.4 m, as a relaxed jab goes, then back to guard.
  Drive(glove, [=](double t) {
    return t < reach ? Ease(t, reach - 0.16, reach - 0.03, kGuardLeft, kJabEndLeft)
                     : Ease(t, reach, reach + 0.3, kJabEndLeft, kGuardLeft);
  });
  Run(3);
  ASSERT_TRUE(Saw(CueEvent::hit));
  EXPECT_FALSE(Saw(CueEvent::missed));
  ASSERT_EQ(session.points.size(), 1u);
  // Near the centre (8 or 10) times a speed grade of at least 4.
  EXPECT_GE(session.points[0], 32);
  EXPECT_EQ(session.streak, 1);
}

TEST_F(CuePlayTest, AJabOffTheCentreScoresLessThanOneOnIt) {
  // The same jab at the same speed, aimed at the cue's centre and 14 cm beside it.
  const auto pointsFor = [this](float offset) {
    session.points.clear();
    const glm::vec3 aside{offset, 0, 0};
    auto& glove = Glove(Hand::Left, kGuardLeft + aside);
    const double reach = Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
    Drive(glove, [=](double t) {
      return Ease(t, reach - 0.16, reach - 0.03, kGuardLeft + aside, kJabEndLeft + aside);
    });
    Run(3);
    engine::Destroy(glove);
    Step();
    return TotalPoints();
  };
  const int centred = pointsFor(0);
  const int edge = pointsFor(0.14f);
  EXPECT_GT(edge, 0);
  EXPECT_GT(centred, edge + edge / 2);
}

TEST_F(CuePlayTest, TheOtherHandDoesNotScoreAJab) {
  // The right glove thrown across into the left hand's lane.
  auto& glove = Glove(Hand::Right, kGuardLeft);
  const double reach = Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  Drive(glove,
        [=](double t) { return Ease(t, reach - 0.16, reach - 0.03, kGuardLeft, kJabEndLeft); });
  Run(3);
  EXPECT_FALSE(Saw(CueEvent::hit));
  EXPECT_TRUE(Saw(CueEvent::missed));
  EXPECT_TRUE(session.points.empty());
}

TEST_F(CuePlayTest, APunchScoresOnlyTheCueOfItsShape) {
  // Right-hand cues under the left stance fly in the back lanes.
  struct Case {
    const char* name;
    MoveType cue;
    glm::vec3 from, to;
    bool scores;
  };
  const Case cases[] = {
      // A hook sweeping in at chin height passes the uppercut cue's lane sideways.
      {"hook at uppercut",
       MoveType::Boxing_UpperCut,
       {0.55f, 1.36f, 0.45f},
       {-0.1f, 1.36f, 0.45f},
       false},
      {"uppercut at uppercut",
       MoveType::Boxing_UpperCut,
       {0.12f, 1.0f, 0.4f},
       {0.12f, 1.5f, 0.48f},
       true},
      {"hook at hook", MoveType::Boxing_Hook, {0.7f, 1.42f, 0.45f}, {0.0f, 1.42f, 0.45f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    session.points.clear();
    auto& glove = Glove(Hand::Right, c.from);
    const double reach = Spawn(c.cue, MoveChannel::Kordo_Back);
    Drive(glove, [=](double t) { return Ease(t, reach - 0.15, reach + 0.02, c.from, c.to); });
    Run(3.5);
    EXPECT_EQ(Saw(CueEvent::hit), c.scores);
    EXPECT_EQ(!session.points.empty(), c.scores);
    engine::Destroy(glove);
    Step();
  }
}

TEST_F(CuePlayTest, ASlowPushScoresLessThanACleanPunch) {
  // The glove moves steadily through the cue, at `speed` metres per second.
  const auto pointsFor = [this](float speed) {
    session.points.clear();
    auto& glove = Glove(Hand::Left, kGuardLeft);
    const double reach = Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
    const double start = reach - 0.4 / speed;
    Drive(glove, [=](double t) {
      const float along = static_cast<float>(std::clamp(t - start, 0.0, 0.6 / speed)) * speed;
      return kGuardLeft + glm::vec3(0, 0, along);
    });
    Run(3);
    engine::Destroy(glove);
    Step();
    return TotalPoints();
  };
  const int clean = pointsFor(3.5f);
  const int push = pointsFor(0.6f);
  EXPECT_GT(push, 0);
  EXPECT_GT(clean, push);
}

TEST_F(CuePlayTest, AHeadThatLeansIntoTheDodgeClearsItAndAStillHeadMisses) {
  const glm::vec3 standing{0, 1.55f, 0};
  for (bool leans : {true, false}) {
    SCOPED_TRACE(leans ? "leans" : "still");
    log.clear();
    auto& head = Head(standing);
    const double reach = Spawn(MoveType::Boxing_Dodge, MoveChannel::Kordo_Front);
    if (leans) {
      // Left stance: the dodge goes to the left, over and a little down, in a third of a second.
      Drive(head, [=](double t) {
        return Ease(t, reach - 0.45, reach - 0.1, standing, {-0.3f, 1.47f, 0.02f});
      });
    }
    Run(3);
    EXPECT_EQ(Saw(CueEvent::hit), leans);
    EXPECT_EQ(Saw(CueEvent::missed), !leans);
    engine::Destroy(head);
    Step();
  }
  EXPECT_EQ(session.points, std::vector<int>{10});
}

TEST_F(CuePlayTest, ASquatClearsItsBarOnlyWhenTheHeadGoesDown) {
  const glm::vec3 standing{0, 1.55f, 0};
  auto& head = Head(standing);
  const double reach = Spawn(MoveType::Boxing_Squat, MoveChannel::Kordo_Center);
  Drive(head, [=](double t) { return Ease(t, reach - 0.6, reach - 0.1, standing, {0, 1.22f, 0}); });
  Run(3);
  EXPECT_TRUE(Saw(CueEvent::hit));
  log.clear();
  Drive(head, [=](double) { return standing; });
  Spawn(MoveType::Boxing_Squat, MoveChannel::Kordo_Center);
  Run(3);
  EXPECT_TRUE(Saw(CueEvent::missed));
}

TEST_F(CuePlayTest, ABlockNeedsBothGloves) {
  auto& left = Glove(Hand::Left, {-0.12f, 1.38f, 0.3f});
  Spawn(MoveType::Boxing_Block, MoveChannel::Kordo_Center);
  Run(3);
  EXPECT_TRUE(Saw(CueEvent::missed));
  log.clear();
  Glove(Hand::Right, {0.12f, 1.38f, 0.3f});
  (void)left;
  Spawn(MoveType::Boxing_Block, MoveChannel::Kordo_Center);
  Run(3);
  EXPECT_TRUE(Saw(CueEvent::hit));
}

TEST_F(CuePlayTest, ARestCueCountsAsPlayedWithoutAHeadAndShowsTheRestMessage) {
  Spawn(MoveType::Rest, MoveChannel::Kordo_Center);
  Run(4);
  EXPECT_TRUE(Saw(CueEvent::hit));
  EXPECT_FALSE(Saw(CueEvent::missed));
  EXPECT_EQ(session.bigTexts.back(), "MESSAGE_REST");
}

TEST_F(CuePlayTest, AStanceCueSwitchesTheStanceAndTheLanesFollow) {
  Spawn(MoveType::StanceChange, MoveChannel::Kordo_Center);
  Run(4);
  EXPECT_EQ(session.stances, std::vector<Zentri::Stance>{Zentri::Stance::Right});
  EXPECT_EQ(factory->CueDataToString({MoveType::Boxing_Jab, MoveChannel::Kordo_Front}),
            "Right_Boxing_Jab_high");
  factory->DisableActiveCues();
  EXPECT_EQ(factory->currentStance, Zentri::Stance::Left);
}

TEST_F(CuePlayTest, PoolsReuseTheirCues) {
  // Rest cues are made on demand: the first flight adds one, later flights reuse it.
  const auto flight = [this] {
    Spawn(MoveType::Rest, MoveChannel::Kordo_Center);
    Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
    Run(4);
  };
  // Each pooled cue builds its look at its first flight: fly every jab cue once first.
  for (int i = 0; i < 9; ++i) flight();
  const auto objects = world.Objects().size();
  const auto idle = factory->_idleMoveCues.size();
  for (int i = 0; i < 4; ++i) flight();
  EXPECT_EQ(world.Objects().size(), objects);
  EXPECT_EQ(factory->_idleMoveCues.size(), idle);
}

TEST_F(CuePlayTest, ParkingEveryCueCancelsTheirReturns) {
  Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  Run(2.2);  // missed, waiting to be returned
  const auto idle = factory->_idleMoveCues.size();
  factory->DisableActiveCues();
  Run(2);
  EXPECT_EQ(factory->_idleMoveCues.size(), idle + 1);
}

TEST_F(CuePlayTest, APunchCuesGateVolumeShowsOnlyUnderItsSwitch) {
  auto& constants = engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
  Step();
  const auto gateShows = [this] {
    Step();
    auto* gate = factory->latestCue().gameObject.GetComponentInChildren<::MotionCheckGate>();
    auto* renderer = gate ? gate->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer && renderer->IsEnabled();
  };
  Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  EXPECT_FALSE(gateShows());
  constants.ShowMotionCheckGates = true;
  Spawn(MoveType::Boxing_Hook, MoveChannel::Kordo_Back);
  EXPECT_TRUE(gateShows());
}

TEST_F(CuePlayTest, ASpawnWithoutAMoveOnlyClearsTheBigText) {
  const auto objects = world.Objects().size();
  factory->Spawn({});
  EXPECT_EQ(session.bigTexts, std::vector<std::string>{""});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.Objects().size(), objects);
}

TEST_F(CuePlayTest, APauseOfTheGameHidesAHaltedCueButALessonsHoldKeepsItInSight) {
  const auto drawn = [](const MoveCueControllerBase& cue) {
    int shown = 0;
    for (auto* renderer : cue.gameObject.GetComponentsInChildren<engine::MeshRenderer>(false)) {
      shown += renderer->IsEnabled() ? 1 : 0;
    }
    return shown;
  };
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "the game's pause" : "a lesson's hold");
    Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
    Run(0.5);
    auto& cue = factory->latestCue();
    const int before = drawn(cue);
    ASSERT_GT(before, 0);
    factory->PauseAll(true, hide);
    Run(1);
    EXPECT_EQ(drawn(cue), hide ? 0 : before);
    factory->PauseAll(false);
    EXPECT_EQ(drawn(cue), before);
    Run(5);
  }
}

TEST_F(CuePlayTest, APausedCueHoldsStillAndResumesWhereItWas) {
  Spawn(MoveType::Boxing_Jab, MoveChannel::Kordo_Front);
  Run(0.5);
  auto& cue = factory->latestCue();
  factory->PauseAll(true);
  const float at = cue._distanceNormalized;
  Run(5);
  EXPECT_EQ(cue._distanceNormalized, at);
  EXPECT_EQ(log.size(), 1u);
  factory->PauseAll(false);
  Run(3);
  EXPECT_TRUE(Saw(CueEvent::missed));
}

}  // namespace
}  // namespace kordo::testing

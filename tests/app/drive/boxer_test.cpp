// The scripted boxer against the game's own cues, through the real rig and recognition: how it
// answers decides what the game awards it, at every frame rate and height the game supports.
#include "app/drive/boxer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/drive/cue_range_fixture.h"

namespace kordo::testing {
namespace {

CueRange::Tally Box(BoxerStyle style, double fps = 72, float height = 1.66f) {
  CueRange range(fps, height);
  Boxer boxer(Zentri::Body::EyeHeightFor(height));
  boxer.SetStyle(style, range.Now());
  range.body = [&](double t) { return boxer.Update(t, &range.TrackingSpace()); };
  range.Run(0.5);
  return range.Class();
}

TEST(Boxer, CleanHitsEveryCueAtEveryRateAndHeight) {
  for (double fps : {72.0, 90.0, 120.0}) {
    for (float height : {1.5f, 2.0f}) {
      SCOPED_TRACE(std::to_string(fps) + " fps, " + std::to_string(height) + " m");
      const auto tally = Box(BoxerStyle::Clean, fps, height);
      EXPECT_EQ(tally.spawned, 16);
      EXPECT_EQ(tally.hit, 16);
      EXPECT_EQ(tally.missed, 0);
    }
  }
}

TEST(Boxer, EachStyleEarnsWhatItDeserves) {
  const auto clean = Box(BoxerStyle::Clean);
  const auto edge = Box(BoxerStyle::Edge);
  const auto wrong = Box(BoxerStyle::WrongHand);
  const auto idle = Box(BoxerStyle::Idle);

  EXPECT_EQ(edge.hit, 16) << "off the centre, yet on every cue";
  EXPECT_LT(edge.points, clean.points * 3 / 4) << edge.points << " against " << clean.points;

  EXPECT_EQ(wrong.punchesHit, 0) << "no punch counts with the other hand";
  EXPECT_EQ(wrong.hit, 4) << "blocks, dodges and squats need no particular hand";

  EXPECT_EQ(idle.hit, 0);
  EXPECT_EQ(idle.missed, 16);
  EXPECT_EQ(idle.points, 0);
}

// Quick combinations with one hand: a jab and the next punch half a beat apart at a brisk
// tempo, a hook or an uppercut and the next a beat apart. The fist still on its way back from
// one punch draws back and drives through the next.
TEST(Boxer, CleanHitsQuickCombinationsOfOneHand) {
  const MoveType punches[] = {MoveType::Boxing_Jab, MoveType::Boxing_Hook,
                              MoveType::Boxing_UpperCut};
  for (MoveType first : punches) {
    for (MoveType second : punches) {
      for (MoveChannel channel : {MoveChannel::Kordo_Back, MoveChannel::Kordo_Front_Low}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(first)) + " then " +
                     std::to_string(static_cast<int>(second)));
        CueRange range(72, 1.66f);
        Boxer boxer(Zentri::Body::EyeHeightFor(1.66f));
        boxer.SetStyle(BoxerStyle::Clean, range.Now());
        range.body = [&](double t) { return boxer.Update(t, &range.TrackingSpace()); };
        range.Run(0.5);
        range.Spawn(first, channel);
        range.Run(first == MoveType::Boxing_Jab ? 0.25 : 0.45);
        range.Spawn(second, channel);
        range.Run(3);
        EXPECT_EQ(range.Counts().hit, 2);
      }
    }
  }
}

// Fists held up in guard, waiting, play no cue: a block takes raising them to cover the face.
TEST(Boxer, AGuardHeldUpPlaysNothing) {
  for (float height : {1.5f, 2.0f}) {
    SCOPED_TRACE(std::to_string(height) + " m");
    CueRange range(72, height);
    const Zentri::Body::SimulatedBody guard(Zentri::Body::EyeHeightFor(height),
                                            Zentri::Body::Rest::Guard);
    range.body = [&](double t) { return guard.PoseAt(t); };
    range.Run(0.5);
    const auto tally = range.Class();
    EXPECT_EQ(tally.hit, 0);
    EXPECT_EQ(tally.points, 0);
  }
}

}  // namespace
}  // namespace kordo::testing

/*
 * Checks the rules behind a session's counters: streak, multiplier, score, lives, stance, text and
 * clock. A hit goes into the streak, which works out its progress and raises the multiplier; the
 * score then takes its points times that multiplier. The first test checks the rule for one hit
 * alone, and the fixture tests run the connected counters and count how often listeners are told.
 */
#include <gtest/gtest.h>

#include "rhythm/clock/session_links.h"
#include "session/session_fixture.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/platform/system_controller.h"

namespace kordo::testing {
namespace {

using Zentri::StepForHit;
using Zentri::SoundEffects::SoundEffectId;

TEST(StreakRule, LevelsComeEvery25HitsUpTo2AndEvery50AfterTheTopLevelOnlyPlaysTheStreakSound) {
  struct Case {
    int streak, multiplier;
    bool raises, changesProgress;
    float progress;
    SoundEffectId sound;
  };
  // Progress runs one hit ahead of the streak: 24 hits already show (24 + 1) / 25 = 1. From level
  // 3 the bar covers 50 hits starting at 50, so a streak of 75 shows (75 - 50 + 1) / 50. A hit
  // that raises the level puts the bar back to 0.
  const Case cases[] = {
      {1, 1, false, true, 2 / 25.0f, SoundEffectId::Kordo_InGameStreakUp},
      {24, 1, false, true, 1.0f, SoundEffectId::Kordo_InGameStreakUp},
      {25, 1, true, true, 0, SoundEffectId::Kordo_InGameMultiplierUp},
      {50, 2, true, true, 0, SoundEffectId::Kordo_InGameMultiplierUp},
      {75, 3, false, true, 26 / 50.0f, SoundEffectId::Kordo_InGameStreakUp},
      {100, 3, true, true, 0, SoundEffectId::Kordo_InGameMultiplierUp},
      {400, 9, true, true, 0, SoundEffectId::Kordo_InGameMultiplierUp},
      {450, 10, false, false, 0, SoundEffectId::Kordo_InGameStreakUp},
  };
  for (const auto& c : cases) {
    const auto step = StepForHit(c.streak, c.multiplier);
    EXPECT_EQ(step.raisesMultiplier, c.raises) << c.streak;
    EXPECT_EQ(step.changesProgress, c.changesProgress) << c.streak;
    // At the top level the step leaves progress as it is, so its value there means nothing.
    if (c.changesProgress) EXPECT_FLOAT_EQ(step.progress, c.progress) << c.streak;
    EXPECT_EQ(step.sound, c.sound) << c.streak;
  }
}

class CountersTest : public SessionTest {
 protected:
  // Resetting the streak counts as a miss and can lower the multiplier, so the multiplier is reset
  // last. The longest run survives a streak reset and needs its own call.
  void ResetSession() {
    score.Reset();
    streak.Reset();
    streak.ResetHighestStreak();
    multiplier.Reset();
  }
  // Adds hits singly, so the streak lands on each threshold in turn.
  void Hits(int n) {
    for (int i = 0; i < n; ++i) streak.Add(1);
  }
};

TEST_F(CountersTest, AnUnbrokenStreakRaisesTheMultiplierAtEachStepAndAMissCostsOneLevel) {
  ResetSession();
  // The reference is to a live count that goes on rising with later changes.
  int& changes = CountChanges(streak);
  Hits(24);
  EXPECT_EQ(multiplier.value(), 1);
  EXPECT_FLOAT_EQ(streak.progress, 1.0f);
  EXPECT_EQ(changes, 48) << "each hit tells its listeners twice";
  Hits(1);
  EXPECT_EQ(multiplier.value(), 2);
  EXPECT_FLOAT_EQ(streak.progress, 0);

  // From 25: 50 (3), 100 (4), ... 400 (10), then no further.
  const std::pair<int, int> steps[] = {{50, 3},  {100, 4}, {150, 5}, {200, 6},
                                       {250, 7}, {300, 8}, {350, 9}, {400, 10}};
  for (const auto& [at, level] : steps) {
    // Stops one hit short of the threshold: from 25 towards 50 this adds 24 hits and leaves the
    // streak at 49.
    Hits(at - streak.value() - 1);
    EXPECT_EQ(multiplier.value(), level - 1) << "one hit before " << at;
    Hits(1);
    EXPECT_EQ(multiplier.value(), level) << "at " << at;
  }
  const float progress = streak.progress;
  // The streak goes from 400 to 500 and passes two more multiples of 50 without a further level.
  Hits(100);
  EXPECT_EQ(multiplier.value(), 10);
  EXPECT_EQ(streak.progress, progress) << "the top level has nothing to fill towards";
  EXPECT_EQ(streak.highestStreak, 500);

  // A miss takes the multiplier from 10 to 9 rather than back to 1, but the streak itself restarts
  // at 0.
  streak.Reset();
  EXPECT_EQ(streak.value(), 0);
  EXPECT_EQ(multiplier.value(), 9);
  EXPECT_EQ(streak.highestStreak, 500) << "a miss keeps the longest run";
  Hits(49);
  EXPECT_EQ(multiplier.value(), 9) << "the next level needs 50 fresh hits";
  Hits(1);
  EXPECT_EQ(multiplier.value(), 10);
}

TEST_F(CountersTest, AMissAtTheFirstLevelLeavesItThere) {
  ResetSession();
  streak.Reset();
  EXPECT_EQ(multiplier.value(), 1);
}

// The multiplier goes from 1 to 3, so 40 points become 120. One notification means that listeners
// never see the 40 on its own.
TEST_F(CountersTest, PointsAreTakenByTheMultiplierInOneWrite) {
  ResetSession();
  multiplier.Add(2);
  int& changes = CountChanges(score);
  score.Add(40);
  EXPECT_EQ(score.value(), 120);
  EXPECT_EQ(changes, 1);
}

// A hit is worth the energy collected over recent frames, held between 5 and 70 points.
TEST_F(CountersTest, TheEnergyRingSumsTheLastNineFramesIntoFiveToSeventyPoints) {
  score.SetValue(77);
  score.AddSampledScore(1);
  EXPECT_EQ(score.value(), 0) << "a ring that was never made starts the score afresh";

  struct Case {
    float perFrame;
    int points;
  };
  // Each frame clears the slot after its own, so nine frames are summed.
  for (const auto& c : {Case{0, 5}, Case{1.5f, 13}, Case{30, 70}}) {
    score.Reset();
    // Twelve frames are more than the ring sums, so the oldest samples must have dropped out by
    // the time of the hit.
    for (int frame = 0; frame < 12; ++frame) {
      score.AddSampledScore(c.perFrame);
      Step();
    }
    EXPECT_EQ(score.ScoreHit(), c.points) << c.perFrame;
    EXPECT_EQ(score.ScoreHit(), 5) << "the ring is emptied by a hit";
  }

  *Vorta::SystemController::inputDeviceFamily = Vorta::InputDeviceFamily::WMR;
  score.Reset();
  for (int frame = 0; frame < 10; ++frame) {
    score.AddSampledScore(5);
    Step();
  }
  // 5 * 9 = 45, and 0.4 of that is 18.
  EXPECT_EQ(score.ScoreHit(), 18) << "this family's controllers report 0.4 of their energy";
}

// Both loops go past the limit: fifteen decrements from 10 would reach -5 without the lower bound.
TEST_F(CountersTest, LivesStayWithinZeroAndTen) {
  lives.Reset();
  for (int i = 0; i < 5; ++i) lives.Increment();
  EXPECT_EQ(lives.value(), 10);
  for (int i = 0; i < 15; ++i) lives.Decrement();
  EXPECT_EQ(lives.value(), 0);
}

// Setting the value already held is silent. The text also counts as enabled while it has a message
// and is disabled again by a reset.
TEST_F(CountersTest, EqualStancesAndTextsAreNotToldAgain) {
  int& stances = CountChanges(stance);
  stance.SetValue(Zentri::Stance::Right);
  stance.SetValue(Zentri::Stance::Right);
  EXPECT_EQ(stances, 1);
  int& texts = CountChanges(bigText);
  bigText.SetValue("MESSAGE_REST");
  bigText.SetValue("MESSAGE_REST");
  EXPECT_EQ(texts, 1);
  EXPECT_TRUE(bigText.IsEnabled());
  bigText.Reset();
  EXPECT_FALSE(bigText.IsEnabled());
}

TEST(ClockText, MinutesAndTwoDigitSeconds) {
  // Fractions are cut, not rounded, so 59.99 s still reads 0:59. There is no hours field: an hour
  // reads 60:00.
  const std::pair<float, const char*> cases[] = {{125.7f, "2:05"}, {0, "0:00"},  {3600, "60:00"},
                                                 {59.99f, "0:59"}, {60, "1:00"}, {9, "0:09"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Zentri::FormatClock(seconds), text);
}

// The second argument of Tick says whether the game is paused. A pause stops the clock for a lone
// player but not in a room.
TEST_F(CountersTest, TheClockCountsDownToZeroAndStopsAndStandsStillWhenPausedOutsideARoom) {
  timer.SetCountdown(1.5f);
  timer.StartTimer();
  timer.Tick(1, false);
  EXPECT_FLOAT_EQ(timer.value(), 0.5f);
  // Only 0.5 s are left for a tick of 1 s: the value stops at 0 instead of going negative, and the
  // clock switches itself off.
  timer.Tick(1, false);
  EXPECT_FLOAT_EQ(timer.value(), 0);
  EXPECT_FALSE(timer.IsRunning());

  timer.SetCountdown(10);
  // Needed again because the clock stopped itself when it ran out.
  timer.StartTimer();
  timer.Tick(1, true);
  EXPECT_FLOAT_EQ(timer.value(), 10) << "paused alone";
  *Zentri::CountdownTimer::inRoom = [] { return true; };
  timer.Tick(1, true);
  EXPECT_FLOAT_EQ(timer.value(), 9) << "a room's class goes on through a pause";

  timer._countDown = false;
  timer.Tick(2, false);
  EXPECT_FLOAT_EQ(timer.value(), 11) << "survival counts up";
}

// The clock is started and stopped through the session links rather than directly, and the world's
// own frames drive it. After the stop a further second changes nothing.
TEST_F(CountersTest, TheClockFollowsTheTimelinesMusic) {
  timer.SetCountdown(30);
  Zentri::SessionLinks::startTimer->Invoke();
  Run(1.0);
  // The tolerance is a little more than one frame at 72 frames a second.
  EXPECT_NEAR(timer.value(), 29, 0.02);
  Zentri::SessionLinks::stopTimer->Invoke();
  Run(1.0);
  EXPECT_NEAR(timer.value(), 29, 0.02);
}

}  // namespace
}  // namespace kordo::testing

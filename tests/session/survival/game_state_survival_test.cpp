/*
 * Reports cue events to GameStateSurvival directly and checks its rules for lives, flight speed,
 * pausing and looping. Cue sets the multiplier before it sends the event, because the rules for
 * lives read the multiplier as the cue left it. The speed is kept in the static
 * MusicActionSequencer::travelTimeCue, which the fixture sets to zero before and after each of its
 * tests. The loop rule is static and is tested without a world.
 */
#include "session/survival/game_state_survival.h"

#include <gtest/gtest.h>

#include "rhythm/timeline/music_action_sequencer.h"
#include "session/session_fixture.h"

namespace Zentri {
namespace {

using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;
using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;
using MusicActions::MusicActionSequencer;

class SurvivalRules : public kordo::testing::SessionTest {
 protected:
  SurvivalRules() {
    lives.Reset();
    multiplier.Reset();
    MusicActionSequencer::travelTimeCue = 0.0;
  }
  ~SurvivalRules() override { MusicActionSequencer::travelTimeCue = 0.0; }

  /// The multiplier where the cue left it, then the cue's report.
  void Cue(MoveCueEvent event, int multiplierAfter) {
    multiplier.SetValue(multiplierAfter);
    survival.OnMoveCueEvent(event, jab);
  }

  kordo::testing::LogCapture log;
  GameStateSurvival& survival =
      world.CreateObject("GameStateSurvival").AddComponent<GameStateSurvival>();
  MoveAction jab{MoveType::Boxing_Jab, MoveChannel::Kordo_Front};
};

TEST_F(SurvivalRules, ALifeLostAtAMultiplierComesBackWhenTheMultiplierClimbsPastIt) {
  Cue(MoveCueEvent::missed, 3);  // a miss at x4 leaves x3
  EXPECT_EQ(lives.value(), 9);
  Cue(MoveCueEvent::hit, 3);
  EXPECT_EQ(lives.value(), 9);
  Cue(MoveCueEvent::hit, 4);
  EXPECT_EQ(lives.value(), 10);
  EXPECT_EQ(survival.recoverMultiplier, 4);
  // At ten lives a hit adds nothing and the level stays where the last miss left it.
  Cue(MoveCueEvent::hit, 5);
  EXPECT_EQ(lives.value(), 10);
  EXPECT_EQ(survival.recoverMultiplier, 4);

  // The misses leave x4 and then x3, so the lost lives are owed at x5 and x4. The second hit at x4
  // gives nothing, since that level has paid out.
  Cue(MoveCueEvent::missed, 4);
  Cue(MoveCueEvent::missed, 3);
  EXPECT_EQ(lives.value(), 8);
  // One life a level: back to x4 gives one, x5 the other.
  Cue(MoveCueEvent::hit, 4);
  Cue(MoveCueEvent::hit, 4);
  EXPECT_EQ(lives.value(), 9);
  Cue(MoveCueEvent::hit, 5);
  EXPECT_EQ(lives.value(), 10);
}

TEST_F(SurvivalRules, TheTenthMissEndsTheRunAndLaterOnesChangeNothing) {
  for (int i = 0; i < 9; ++i) Cue(MoveCueEvent::missed, 1);
  EXPECT_FALSE(survival.isDone);
  Cue(MoveCueEvent::missed, 1);
  EXPECT_TRUE(survival.isDone);
  EXPECT_TRUE(survival.isPaused);
  EXPECT_EQ(lives.value(), 0);
  const auto recover = survival.recoverMultiplier;
  // x7 differs from the x1 of the misses before, so the recover level would move if this miss
  // still counted.
  Cue(MoveCueEvent::missed, 7);
  EXPECT_EQ(lives.value(), 0);
  EXPECT_EQ(survival.recoverMultiplier, recover);
}

TEST_F(SurvivalRules, EveryFiftiethCueFliesFasterUpToTheFastest) {
  for (int i = 0; i < 49; ++i) Cue(MoveCueEvent::spawned, 1);
  EXPECT_EQ(*MusicActionSequencer::travelTimeCue, 0);
  Cue(MoveCueEvent::spawned, 1);
  // 0.1f widened to double is slightly more than 0.1, so the expected value has to go through
  // float as well.
  EXPECT_DOUBLE_EQ(*MusicActionSequencer::travelTimeCue, static_cast<double>(0.1f));
  EXPECT_TRUE(log.Contains("Speed = 1.8999"));
  EXPECT_EQ(survival.cueCount, 0);

  // 950 cues make 19 more steps, 20 with the first, and that is the number of log lines expected
  // below.
  for (int i = 0; i < 50 * 19; ++i) Cue(MoveCueEvent::spawned, 1);
  // Fifteen steps pass 1.5; the steps after it are logged and leave the speed alone.
  EXPECT_DOUBLE_EQ(*MusicActionSequencer::travelTimeCue, 15 * static_cast<double>(0.1f));
  int logged = 0;
  for (const auto& line : log.lines) logged += line.message.starts_with("Speed = ");
  EXPECT_EQ(logged, 20);
}

TEST_F(SurvivalRules, PausingStopsTheClockAndResumingRestartsIt) {
  timer.ResetTimer();
  timer._countDown = false;
  timer.StartTimer();
  Run(1);
  const float played = timer.value();
  EXPECT_GT(played, 0.9f);
  survival.Pause(true);
  Run(1);
  // Compared for equality: a stopped clock may not gain even one frame.
  EXPECT_EQ(timer.value(), played);
  survival.Pause(false);
  Run(1);
  EXPECT_GT(timer.value(), played + 0.9f);
}

TEST(SurvivalLoop, ReplaysFromTheFirstMusicAtOrAfterTheMiddle) {
  auto list = [](std::initializer_list<bool> audio) {
    MusicActions::MusicActionList actions;
    for (bool isAudio : audio) {
      if (isAudio) {
        actions.push_back(std::make_unique<MusicActions::MusicActionAudio>("round", "", 0));
      } else {
        actions.push_back(std::make_unique<MusicActions::MusicActionMoveCue>());
      }
    }
    return actions;
  };
  // Six actions put the middle at index 3. Music at 4 or at 3 is taken, music at 2 lies before the
  // middle, and with none left the loop starts at 0, as it does for an empty list.
  EXPECT_EQ(GameStateSurvival::LoopStart(list({true, false, false, false, true, false})), 4u);
  EXPECT_EQ(GameStateSurvival::LoopStart(list({true, false, false, true, false, false})), 3u);
  EXPECT_EQ(GameStateSurvival::LoopStart(list({true, false, true, false, false, false})), 0u);
  EXPECT_EQ(GameStateSurvival::LoopStart({}), 0u);
}

}  // namespace
}  // namespace Zentri

// The tutorials' rules that need no world: how a demonstration entry counts its cues, where its
// messages go, and how the instructor names and weighs its moves.
#include <gtest/gtest.h>

#include "session/tutorial/avatar_controller.h"
#include "session/tutorial/game_state_tutorial.h"

namespace kordo::testing {
namespace {

using Zentri::MessagePosition;
using Zentri::Tutorial::DemoRemainder;
using Zentri::Tutorial::NextMessagePosition;
using Zentri::TutorialSystem::AnimationTrigger;
using Zentri::TutorialSystem::AvatarHandSide;
using CueType = Zentri::Kordo::MoveCueControllerBase::MoveType;

// With three cues an entry the remainders run 0, 1, 2 and start again at 0. A count of 0 gives
// back x, here 4, where a plain % would divide by zero, and a count of -1 gives 0.
TEST(ScriptedTutorial, CuesOfAnEntryCountByTheRemainderRule) {
  const struct {
    int x, count, remainder;
  } cases[] = {
      {0, 3, 0}, {1, 3, 1},  {2, 3, 2}, {3, 3, 0},  // only the first of three waits
      {0, 1, 0}, {5, 1, 0},                         // one cue an entry: every cue is a first
      {4, 0, 4}, {7, -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DemoRemainder(c.x, c.count), c.remainder) << c.x << " of " << c.count;
  }
}

TEST(ScriptedTutorial, UnplacedMessagesAlternateStartingOnTheLeft) {
  MessagePosition last = MessagePosition::NONE;
  std::vector<MessagePosition> shown;
  for (int i = 0; i < 4; ++i) {
    // The answer is fed back as the last position, which is what makes the sides alternate.
    // Further down, CENTER is asked for outright and comes back as it is, though LEFT was last.
    last = NextMessagePosition(MessagePosition::NONE, last);
    shown.push_back(last);
  }
  EXPECT_EQ(shown, (std::vector{MessagePosition::LEFT, MessagePosition::RIGHT,
                                MessagePosition::LEFT, MessagePosition::RIGHT}));
  EXPECT_EQ(NextMessagePosition(MessagePosition::CENTER, MessagePosition::LEFT),
            MessagePosition::CENTER);
}

// The trigger is hand, hyphen, move. None and Both are written out like a side, so a squat gives
// "None-Squat" and not a bare move name.
TEST(Instructor, AnimationTriggersNameHandAndMove) {
  EXPECT_EQ(AnimationTrigger(AvatarHandSide::Left, CueType::Jab), "Left-Jab");
  EXPECT_EQ(AnimationTrigger(AvatarHandSide::Right, CueType::Uppercut), "Right-Uppercut");
  EXPECT_EQ(AnimationTrigger(AvatarHandSide::Both, CueType::Block), "Both-Block");
  EXPECT_EQ(AnimationTrigger(AvatarHandSide::None, CueType::Squat), "None-Squat");
  EXPECT_EQ(AnimationTrigger(AvatarHandSide::None, CueType::Dodge), "None-Dodge");
}

TEST(Instructor, AHandReachesOverTheLastMetreAndLetsGoAtFourPerSecond) {
  using Zentri::TutorialSystem::Decay;
  using Zentri::TutorialSystem::ReachWeight;
  EXPECT_FLOAT_EQ(ReachWeight(5.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(ReachWeight(3.75f, 3.0f), 0.25f);
  EXPECT_FLOAT_EQ(ReachWeight(3.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(ReachWeight(2.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Decay(1.0f, 0.125f), 0.5f);
  EXPECT_FLOAT_EQ(Decay(0.1f, 0.125f), 0.0f);
  EXPECT_FLOAT_EQ(Decay(0.0f, 0.125f), 0.0f);
}

}  // namespace
}  // namespace kordo::testing

/*
 * Feeds short lists of timed moves to FindBodyFault and checks which of them it refuses. One table
 * holds the cases and one loop takes each from its moves to a verdict, so a new rule needs only a
 * new row. A refused row must also blame its last move, so the moves of such a row have to be
 * listed with the clashing one at the end.
 */
#include "body_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace builder {
namespace {

using Zentri::Stance;
using Zentri::MusicActions::MoveAction;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

constexpr MoveChannel kFront = MoveChannel::Kordo_Front;
constexpr MoveChannel kFrontLow = MoveChannel::Kordo_Front_Low;
constexpr MoveChannel kCenter = MoveChannel::Kordo_Center;
constexpr MoveChannel kBack = MoveChannel::Kordo_Back;
constexpr Stance kL = Stance::Left;
constexpr Stance kR = Stance::Right;

// The stance decides which hand a lane belongs to, so a row passes kR for a move made after the
// feet have changed; the other moves keep the left stance.
TimedMove At(double time, MoveType type, MoveChannel channel, Stance stance = kL) {
  return {time, MoveAction(type, channel), stance};
}

struct Case {
  const char* what;
  std::vector<TimedMove> moves;
  bool allowed;
};

TEST(BodyRules, RefusesWhatABodyCannotDo) {
  // Several rows sit on either side of a limit: the same jab is refused after 0.2 s and allowed
  // after 0.35 s, a high punch is refused 0.3 s into a squat and allowed at 0.55 s. A limit can
  // move between such times without failing a row.
  const Case cases[] = {
      {"jab twice in 0.2 s",
       {At(0, MoveType::Boxing_Jab, kFront), At(0.2, MoveType::Boxing_Jab, kFront)},
       false},
      {"jab twice in 0.35 s",
       {At(0, MoveType::Boxing_Jab, kFront), At(0.35, MoveType::Boxing_Jab, kFront)},
       true},
      {"jab and cross together",
       {At(0, MoveType::Boxing_Jab, kFront), At(0.1, MoveType::Boxing_Jab, kBack)},
       true},
      {"hook then uppercut, same hand",
       {At(0, MoveType::Boxing_Hook, kFront), At(0.25, MoveType::Boxing_UpperCut, kFront)},
       false},
      // The front lane in a left stance and the back lane in a right stance are both the left hand.
      {"left hand across a stance change",
       {At(0, MoveType::Boxing_Jab, kFront, kL), At(0.2, MoveType::Boxing_Jab, kBack, kR)},
       false},
      {"a block takes both hands",
       {At(0, MoveType::Boxing_Block, kCenter), At(0.2, MoveType::Boxing_Jab, kBack)},
       false},
      {"high punch mid-squat",
       {At(0, MoveType::Boxing_Squat, kCenter), At(0.3, MoveType::Boxing_Jab, kFront)},
       false},
      {"high punch into a squat",
       {At(0, MoveType::Boxing_Hook, kBack), At(0.4, MoveType::Boxing_Squat, kCenter)},
       false},
      {"low punch mid-squat",
       {At(0, MoveType::Boxing_Squat, kCenter), At(0.3, MoveType::Boxing_Jab, kFrontLow)},
       true},
      {"punch once risen",
       {At(0, MoveType::Boxing_Squat, kCenter), At(0.55, MoveType::Boxing_Jab, kFront)},
       true},
      {"move while feet settle",
       {At(0, MoveType::StanceChange, kCenter), At(0.3, MoveType::Boxing_Jab, kFront, kR)},
       false},
      {"move once feet settled",
       {At(0, MoveType::StanceChange, kCenter), At(0.45, MoveType::Boxing_Jab, kFront, kR)},
       true},
      {"slip and counter together",
       {At(0, MoveType::Boxing_Dodge, kFront), At(0.1, MoveType::Boxing_Jab, kBack)},
       true},
      // The clash is found between moves that are not neighbours in the list.
      {"same hand past another move",
       {At(0, MoveType::Boxing_Jab, kFront), At(0.1, MoveType::Boxing_Jab, kBack),
        At(0.25, MoveType::Boxing_Jab, kFront)},
       false},
  };
  for (const Case& c : cases) {
    auto fault = FindBodyFault(c.moves);
    // No fault means the list is allowed, hence the negation; the reason is read only when there
    // is a fault to take it from.
    EXPECT_EQ(!fault, c.allowed) << c.what << (fault ? ": " + fault->reason : "");
    // In the row with three moves the index must be 2, the later jab, although it clashes with
    // move 0.
    if (fault) EXPECT_EQ(fault->index, c.moves.size() - 1) << c.what;
  }
}

}  // namespace
}  // namespace builder

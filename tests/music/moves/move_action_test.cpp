/*
 * Checks how a move and its lane, together with a stance, decide the hand that is used, and how an
 * action is written as text and as stored data. The hand rules are a table of cases run through
 * one loop. The stored form is checked in both directions, with a shorter input for reading.
 */
#include "music/moves/move_action.h"

#include <gtest/gtest.h>

#include "engine/records/json.h"

namespace Zentri::MusicActions {
namespace {

TEST(MoveAction, HandFollowsLaneMoveAndStance) {
  using C = MoveChannel;
  using T = MoveType;
  // Front lanes use the hand named by the stance and back lanes the opposite one, but Rest and
  // FromCue give the right hand in both. In the centre a dodge follows the stance, while a block
  // or a squat takes both hands.
  const struct {
    C channel;
    T type;
    Stance stance;
    Hand hand;
  } cases[] = {
      {C::Kordo_Front, T::Boxing_Jab, Stance::Left, Hand::Left},
      {C::Kordo_Front_Low, T::Boxing_Hook, Stance::Right, Hand::Right},
      {C::Kordo_Front, T::Boxing_Jab, Stance::Rest, Hand::Right},
      {C::Kordo_Front, T::Boxing_Jab, Stance::FromCue, Hand::Right},
      {C::Kordo_Back, T::Boxing_Jab, Stance::Left, Hand::Right},
      {C::Kordo_Back_Low, T::Boxing_UpperCut, Stance::Right, Hand::Left},
      {C::Kordo_Back, T::Boxing_Jab, Stance::Rest, Hand::Right},
      {C::Kordo_Back, T::Boxing_Jab, Stance::FromCue, Hand::Right},
      {C::Kordo_Center, T::Boxing_Dodge, Stance::Left, Hand::Left},
      {C::Kordo_Center_Low, T::Boxing_Dodge, Stance::Right, Hand::Right},
      {C::Kordo_Center_Low, T::Boxing_Block, Stance::Left, Hand::Both},
      {C::Kordo_Center_Low, T::Boxing_Block, Stance::Right, Hand::Both},
      {C::Kordo_Center, T::Boxing_Squat, Stance::Rest, Hand::Both},
  };
  for (const auto& c : cases) {
    const MoveAction action(c.type, c.channel);
    EXPECT_EQ(action.ToHand(c.stance), c.hand)
        << action.ToString() << " stance " << static_cast<int>(c.stance);
  }
}

TEST(MoveAction, TextIsChannelThenType) {
  EXPECT_EQ(MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front).ToString(),
            "Kordo_Front_Boxing_Jab");
  EXPECT_EQ(MoveAction(MoveType::Boxing_Squat, MoveChannel::Kordo_Center).ToString(),
            "Kordo_Center_Boxing_Squat");
  EXPECT_EQ(MoveAction(MoveType::StanceChange, MoveChannel::Kordo_Back_Low).ToString(),
            "Kordo_Back_Low_StanceChange");
}

TEST(MoveAction, StoredWithTheNumbersOfItsEnumerations) {
  MoveAction action(MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back_Low);
  action.sequenceBeat = 7;
  action.actionOffset = 0.5f;
  // The enumerators are stored as plain numbers, such as 103 for the uppercut, so renumbering them
  // would change the meaning of stored actions.
  EXPECT_EQ(engine::ToJson(action),
            R"({"moveType":103,"moveChannel":5,"sequenceBeat":7,"actionOffset":0.5})");
  MoveAction read;
  ASSERT_TRUE(engine::FromJson(R"({"moveType":104,"moveChannel":3})", read));
  // The two fields missing from the text keep their defaults, so the result equals a newly
  // constructed action.
  EXPECT_EQ(read, MoveAction(MoveType::Boxing_Dodge, MoveChannel::Kordo_Center_Low));
}

}  // namespace
}  // namespace Zentri::MusicActions

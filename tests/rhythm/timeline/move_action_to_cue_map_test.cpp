#include "rhythm/timeline/move_action_to_cue_map.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using namespace Zentri::MusicActions;
using Hand = MoveActionToCueMap::Hand;
using Zentri::Stance;

TEST_F(WorldTest, TheCueMapBuildsTheFirstTemplateForTheMoveAndItsHand) {
  auto& leftHook = world.CreateObject("LeftHookCue");
  auto& anyBlock = world.CreateObject("BlockCue");
  auto& rightJab = world.CreateObject("RightJabCue");
  MoveActionToCueMap map;
  map.actionMap = {{Hand::Left, MoveType::Boxing_Hook, leftHook},
                   {Hand::Both, MoveType::Boxing_Block, anyBlock},
                   {Hand::Right, MoveType::Boxing_Jab, rightJab}};

  const MoveAction backHook(MoveType::Boxing_Hook, MoveChannel::Kordo_Back);
  const MoveAction frontHook(MoveType::Boxing_Hook, MoveChannel::Kordo_Front);
  // Which hand a lane takes follows the stance; exactly one of these is the left.
  const bool frontIsLeft = frontHook.ToHand(Stance::Left) == Zentri::Hand::Left;
  const MoveAction& leftHand = frontIsLeft ? frontHook : backHook;
  const MoveAction& rightHand = frontIsLeft ? backHook : frontHook;

  engine::GameObject* cue = map.GetCue(leftHand, Stance::Left);
  ASSERT_NE(cue, nullptr);
  EXPECT_NE(cue, &leftHook) << "a new instance";
  EXPECT_EQ(cue->name, "LeftHookCue");
  EXPECT_EQ(map.GetCue(rightHand, Stance::Left), nullptr);

  for (MoveChannel lane : {MoveChannel::Kordo_Front, MoveChannel::Kordo_Back}) {
    const engine::GameObject* block = map.GetCue({MoveType::Boxing_Block, lane}, Stance::Right);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->name, "BlockCue");
  }
  EXPECT_EQ(map.GetCue({MoveType::Boxing_Dodge, MoveChannel::Kordo_Center}, Stance::Left), nullptr);
}

}  // namespace
}  // namespace kordo::testing

/*
 * Fills a map with entries of hand, move type and factory, then asks it for the cues of several
 * moves under a stance. Each factory that is set names the object it creates, so the name on the
 * result tells which entry answered, and null tells that nothing was built.
 */
#include "rhythm/timeline/move_action_to_cue_map.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using namespace Zentri::MusicActions;
using Hand = MoveActionToCueMap::Hand;
using Zentri::Stance;

TEST_F(WorldTest, TheCueMapBuildsTheFirstTemplateForTheMoveAndItsHand) {
  // The inner lambda copies the name pointer, because the factory runs later, inside GetCue, when
  // this call's parameter is gone.
  const auto named = [](const char* name) {
    return [name](engine::Transform* parent) -> engine::GameObject& {
      return engine::CreateObject(name, parent);
    };
  };
  auto& pool = world.CreateObject("Pool");
  MoveActionToCueMap map;
  map.actionMap = {{Hand::Left, MoveType::Boxing_Hook, named("LeftHookCue")},
                   {Hand::Both, MoveType::Boxing_Block, named("BlockCue")},
                   {Hand::Right, MoveType::Boxing_Jab, named("RightJabCue")},
                   {Hand::Right, MoveType::Boxing_Hook, {}}};

  const MoveAction backHook(MoveType::Boxing_Hook, MoveChannel::Kordo_Back);
  const MoveAction frontHook(MoveType::Boxing_Hook, MoveChannel::Kordo_Front);
  // Which hand a lane takes follows the stance; exactly one of these is the left.
  const bool frontIsLeft = frontHook.ToHand(Stance::Left) == Zentri::Hand::Left;
  // Asking ToHand about the front lane alone sorts both moves, so the test holds whichever lane
  // the left stance gives to the left hand.
  const MoveAction& leftHand = frontIsLeft ? frontHook : backHook;
  const MoveAction& rightHand = frontIsLeft ? backHook : frontHook;

  engine::GameObject* cue = map.GetCue(leftHand, Stance::Left, &pool.transform);
  ASSERT_NE(cue, nullptr);
  EXPECT_EQ(cue->name, "LeftHookCue");
  EXPECT_EQ(cue->transform.Parent(), &pool.transform);
  EXPECT_NE(map.GetCue(leftHand, Stance::Left), cue) << "a new instance every time";
  // The right hook's entry has no template: nothing is built, and no later entry is tried.
  EXPECT_EQ(map.GetCue(rightHand, Stance::Left), nullptr);

  for (MoveChannel lane : {MoveChannel::Kordo_Front, MoveChannel::Kordo_Back}) {
    const engine::GameObject* block = map.GetCue({MoveType::Boxing_Block, lane}, Stance::Right);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->name, "BlockCue");
  }
  // No entry names the dodge, so the lookup must end in null and not fall back to another type.
  EXPECT_EQ(map.GetCue({MoveType::Boxing_Dodge, MoveChannel::Kordo_Center}, Stance::Left), nullptr);
}

}  // namespace
}  // namespace kordo::testing

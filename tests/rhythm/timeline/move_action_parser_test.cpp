/*
 * Checks how move names become a move type and a lane, and how the stance the parser remembers
 * affects that. Names are matched by the words they contain, in a fixed order, and the lane is
 * then worked out from the name and stance. Rest and foot moves also change the remembered stance,
 * so the result of a call can depend on those before it. Compound names are looked up in a source
 * and their parts parsed in turn.
 */
#include "rhythm/timeline/move_action_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using namespace Zentri::MusicActions;
using Zentri::Stance;

class MoveActionParserTest : public WorldTest {};

TEST_F(MoveActionParserTest, TheFirstMatchingNameTestDecidesTheMove) {
  struct Case {
    const char* name;
    Stance stance;
    MoveType type;
    MoveChannel channel;
  };
  // JabCross contains two move words and is a front jab, so Jab is tested before Cross; DodgeBlock
  // likewise comes out as a dodge. Low counts in FrontHookLow and BlockLow but not in HookLow,
  // which stays in the centre. Matching is case-sensitive, so jab gives no move.
  const Case cases[] = {
      {"JabCross", Stance::Left, MoveType::Boxing_Jab, MoveChannel::Kordo_Front},
      {"Cross", Stance::Left, MoveType::Boxing_Jab, MoveChannel::Kordo_Back},
      {"FrontHookLow", Stance::Left, MoveType::Boxing_Hook, MoveChannel::Kordo_Front_Low},
      {"BackHook", Stance::Left, MoveType::Boxing_Hook, MoveChannel::Kordo_Back},
      {"HookLow", Stance::Left, MoveType::Boxing_Hook, MoveChannel::Kordo_Center},
      {"UpperCutBack", Stance::Left, MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back},
      {"UpperCutFront", Stance::Left, MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front},
      {"BlockLow", Stance::Left, MoveType::Boxing_Block, MoveChannel::Kordo_Center_Low},
      {"DodgeBlock", Stance::Left, MoveType::Boxing_Dodge, MoveChannel::Kordo_Center},
      {"Squat", Stance::Left, MoveType::Boxing_Squat, MoveChannel::Kordo_Center},
      {"Squat", Stance::FromCue, MoveType::Boxing_Squat, MoveChannel::Kordo_Front},
      {"jab", Stance::Left, MoveType::None, MoveChannel::Kordo_Center},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MoveAction action = MoveActionParser::ParseMoveId(c.name, c.stance);
    EXPECT_EQ(action.moveType, c.type);
    EXPECT_EQ(action.moveChannel, c.channel);
  }
}

TEST_F(MoveActionParserTest, RestAndFootMovesChangeTheParsedStance) {
  ASSERT_EQ(*MoveActionParser::currentParserStance, Stance::Left);
  // A rest in a stance other than the remembered one becomes a stance change and updates it. The
  // same call repeated finds the stances equal and is a real rest.
  EXPECT_EQ(MoveActionParser::ParseMoveId("Rest", Stance::Right).moveType, MoveType::StanceChange);
  EXPECT_EQ(*MoveActionParser::currentParserStance, Stance::Right);
  EXPECT_EQ(MoveActionParser::ParseMoveId("Rest", Stance::Right).moveType, MoveType::Rest);
  // The lane is relative: the remembered stance is now right, so a left move goes to the back.
  EXPECT_EQ(MoveActionParser::GetChannelFromStance(Stance::Left), MoveChannel::Kordo_Back);

  const MoveAction foot = MoveActionParser::ParseMoveId("FootLeft", Stance::FromCue);
  EXPECT_EQ(foot.moveType, MoveType::StanceChange);
  EXPECT_EQ(foot.moveChannel, MoveChannel::Kordo_Center) << "returned before the lane rule";
  EXPECT_EQ(*MoveActionParser::currentParserStance, Stance::Left);
  EXPECT_EQ(MoveActionParser::GetChannelFromStance(Stance::Left), MoveChannel::Kordo_Front);
  EXPECT_EQ(MoveActionParser::GetChannelFromStance(Stance::Right), MoveChannel::Kordo_Back);
  // Without Left in the name a foot move sets the right stance, whatever stance was passed in.
  MoveActionParser::ParseMoveId("Foot", Stance::Left);
  EXPECT_EQ(*MoveActionParser::currentParserStance, Stance::Right);
}

class Compounds : public CompoundMoveSource {
 public:
  // The transparent comparison lets find take a string view without building a string.
  std::map<std::string, std::vector<std::string>, std::less<>> moves;
  const std::vector<std::string>* ReturnCompoundMove(std::string_view name) override {
    auto it = moves.find(name);
    // The pointer refers into the map, so it is good only while the entry exists. Null means the
    // name is no compound.
    return it == moves.end() ? nullptr : &it->second;
  }
};

TEST_F(MoveActionParserTest, CompoundsParseMoveByMoveOnTheRegisteredParser) {
  MoveActionParser& parser = MoveActionParser::Instance();
  EXPECT_EQ(&MoveActionParser::Instance(), &parser);
  EXPECT_NE(world.Find("MoveActionParser"), nullptr);
  Compounds compounds;
  compounds.moves["OneTwo"] = {"Jab", "Cross", "FootRight", "Rest"};
  parser.moveCueFactory = &compounds;

  // The whole name has to match, not just its beginning.
  ASSERT_EQ(parser.IsMoveCompound("OneTw"), nullptr);
  const auto* compound = parser.IsMoveCompound("OneTwo");
  ASSERT_NE(compound, nullptr);
  // The order of the parts matters: FootRight sets the right stance, so the Rest after it, asked
  // for in the left one, is a change and not a rest.
  const auto actions = parser.ParseSequencedMove(*compound, Stance::Left);
  ASSERT_EQ(actions.size(), 4u);
  // A cross is a jab in the back lane.
  EXPECT_EQ(actions[1], MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Back));
  EXPECT_EQ(actions[2].moveType, MoveType::StanceChange);
  EXPECT_EQ(actions[3].moveType, MoveType::StanceChange) << "resting back into the left stance";
}

}  // namespace
}  // namespace kordo::testing

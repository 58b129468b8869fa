// The name-based cues: move ids, the spawn markers and the factory that spawns by name, in a
// world on the virtual clock with a collection of plain cues.
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/game_object.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/legacy/game_calibration.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::CompoundMove;
using Zentri::GameCalibration;
using Zentri::MoveCueCollection;
using Zentri::MoveCueFactory;
using Zentri::MoveId;
using Zentri::Stance;
using Zentri::Kordo::CueHand;
using Zentri::Kordo::MoveCueControllerBase;

// Names are compared with case, and the stance is part of the identity. The same name in two
// stances therefore takes two places in a hash set.
TEST(MoveId, TextFormEqualityAndHash) {
  EXPECT_EQ(MoveId("Jab", Stance::Left).ToString(), "Jab_Left");
  EXPECT_EQ(MoveId("LeftFoot", Stance::FromCue).ToString(), "LeftFoot_FromCue");
  EXPECT_EQ(MoveId("Jab", Stance::Rest), MoveId("Jab", Stance::Rest));
  EXPECT_NE(MoveId("Jab", Stance::Left), MoveId("jab", Stance::Left));
  EXPECT_NE(MoveId("Jab", Stance::Left), MoveId("Jab", Stance::Right));
  std::unordered_set<MoveId> ids{{"Jab", Stance::Left}, {"Jab", Stance::Right}};
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_TRUE(ids.contains(MoveId("Jab", Stance::Right)));
}

TEST(GameCalibration, HandFollowsTheSideOfTheStart) {
  EXPECT_EQ(Zentri::HandAt(-0.2f), CueHand::Left);
  EXPECT_EQ(Zentri::HandAt(0.2f), CueHand::Right);
  // A start exactly in the middle belongs to neither hand.
  EXPECT_EQ(Zentri::HandAt(0.0f), CueHand::None);
}

/// A player of a chosen height.
class TallPlayer : public Zentri::Kordo::CueSession {
 public:
  // At 1.66 a marker that follows the height stays where it was placed, so this default leaves the
  // spawn positions unshifted.
  float height = 1.66f;
  float PlayerHeight() const override { return height; }
};

class LegacyCues : public WorldTest {
 protected:
  // The session is made current before anything is built, so the components find a player height.
  // The scope then covers the building of the whole tree: factory, collection, markers and
  // compound move.
  LegacyCues() {
    Zentri::Kordo::CueSession::current = &session;
    engine::World::BuildScope building(world);
    auto& object = world.CreateObject("MoveCueFactory");
    factory = &object.AddComponent<MoveCueFactory>();
    auto& collection = object.AddComponent<MoveCueCollection>();
    const engine::Template plain = [](engine::Transform* parent) -> engine::GameObject& {
      auto& cue = engine::CreateObject("Cue", parent);
      cue.AddComponent<MoveCueControllerBase>();
      return cue;
    };
    // Each name gets two templates that build the same plain cue, so the tests don't depend on
    // which of the pair is taken.
    for (const char* name : {"Jab", "Dodge"}) collection.entries.push_back({name, {plain, plain}});
    factory->moveCueCollections.emplace_back(collection);
    auto& markers = world.CreateObject("GameCalibration", &object.transform);
    // Of the three markers this one alone follows the player's height; the right-hand jab beside
    // it serves as the fixed comparison.
    Marker(markers, MoveId("Jab", Stance::Left), {-0.2f, 1.4f, 12}, true);
    Marker(markers, MoveId("Jab", Stance::Right), {0.2f, 1.4f, 12}, false);
    Marker(markers, MoveId("Dodge", Stance::Right), {0.3f, 1.5f, 12}, false);
    calibration = &markers.AddComponent<GameCalibration>();
    auto& compound = world.CreateObject("OneTwoThree", &object.transform);
    auto& move = compound.AddComponent<CompoundMove>();
    // Two parts spawn together and three more follow in sequence. All of them are jabs, so the
    // tests can simply count active cues.
    move.componentMoveId = {"Jab", "Jab"};
    move.sequencedMoveId = {"Jab", "Jab", "Jab"};
    move.sequenceLengthBeats = 3;
    factory->compoundMoves.emplace_back(move);
  }
  // Both statics outlive the fixture. The session is a member about to be destroyed, and a stance
  // set by one test would otherwise carry over to the next.
  ~LegacyCues() override {
    Zentri::Kordo::CueSession::current = nullptr;
    *MoveCueFactory::currentStance = nullptr;
  }

  // The node is named by the id's text form and also carries the id itself, together with its
  // position relative to the parent.
  static void Marker(engine::GameObject& parent, const MoveId& id, glm::vec3 at, bool follows) {
    auto& node = engine::CreateObject(id.ToString(), &parent.transform);
    node.transform.SetLocalPosition(at);
    auto& marker = node.AddComponent<Zentri::CalibrationNode>();
    marker._moveId = id;
    marker._adjustToUserHeight = follows;
  }

  TallPlayer session;
  MoveCueFactory* factory = nullptr;
  GameCalibration* calibration = nullptr;
};

TEST_F(LegacyCues, MarkersFollowTheProfileHeightOnlyWhenTheyAsk) {
  Step();
  const struct {
    float height;
    MoveId id;
    glm::vec2 start;
  } cases[] = {
      {1.66f, {"Jab", Stance::Left}, {-0.2f, 1.4f}},
      {1.86f, {"Jab", Stance::Left}, {-0.2f, 1.6f}},
      {1.86f, {"Jab", Stance::Right}, {0.2f, 1.4f}},
  };
  // The height difference is added to y: 1.86 is 0.2 above 1.66, so 1.4 becomes 1.6. The marker
  // that doesn't follow keeps 1.4 at the same height.
  for (const auto& c : cases) {
    session.height = c.height;
    const glm::vec2 xy = calibration->GetSpawnPositionXY(c.id);
    EXPECT_NEAR(xy.x, c.start.x, 1e-5f) << c.id.ToString() << " at " << c.height;
    EXPECT_NEAR(xy.y, c.start.y, 1e-5f) << c.id.ToString() << " at " << c.height;
  }
  LogCapture log;
  // A move without a marker gives the zero position and no hand, and logs the miss instead of
  // failing.
  EXPECT_EQ(calibration->GetSpawnPositionXY(MoveId("Hook", Stance::Left)), glm::vec2(0));
  EXPECT_EQ(calibration->GetHitHand(MoveId("Hook", Stance::Left)), CueHand::None);
  EXPECT_TRUE(log.Contains("No spawn position listed in CalibrationManager for Hook_Left"));
}

TEST_F(LegacyCues, SpawnsByNameAtItsMarkerAndTakesFinishedCuesBack) {
  Step();
  factory->Spawn(MoveId("Jab", Stance::Right));
  ASSERT_EQ(factory->_activeMoveCues.size(), 1u);
  auto* cue = factory->latestCue();
  // The spawned object takes the move's text form as its name, replacing the template's "Cue".
  EXPECT_EQ(cue->gameObject.name, "Jab_Right");
  EXPECT_EQ(cue->hand, CueHand::Right);
  // x and y come from the marker, while z is the factory's own spawn distance.
  EXPECT_EQ(cue->SpawnPosition, glm::vec3(0.2f, 1.4f, factory->_spawnZ));
  EXPECT_EQ(cue->moveAction.moveType, Zentri::MusicActions::MoveType::Boxing_Jab);

  // Called by hand here to end the cue at once, without waiting for it to be hit or to pass.
  factory->OnCueFinished(*cue);
  EXPECT_TRUE(factory->_activeMoveCues.empty());
  ASSERT_EQ(factory->_idleMoveCues.size(), 1u);
  // The same move again reuses the parked cue.
  factory->Spawn(MoveId("Jab", Stance::Right));
  // The pointer is the same as before, so the cue left the idle list and wasn't built anew.
  EXPECT_EQ(factory->latestCue(), cue);
  EXPECT_TRUE(factory->_idleMoveCues.empty());
}

TEST_F(LegacyCues, ADodgeTakesTheCurrentStanceAndUnknownNamesSpawnNothing) {
  Step();
  *MoveCueFactory::currentStance = [] { return Stance::Right; };
  // The requested stance is Rest, for which no dodge marker exists. The factory asks the callback
  // set above and spawns the right-hand version instead.
  factory->Spawn(MoveId("Dodge", Stance::Rest));
  ASSERT_EQ(factory->_activeMoveCues.size(), 1u);
  EXPECT_EQ(factory->latestCue()->gameObject.name, "Dodge_Right");

  LogCapture log;
  factory->Spawn(MoveId("Hook", Stance::Left));
  // The count is still the one dodge from before, so the unknown name added nothing.
  EXPECT_EQ(factory->_activeMoveCues.size(), 1u);
  EXPECT_TRUE(log.Contains("No move cue exists with name:Hook in collection 0"));
  // Compound moves count as valid names too, although no collection has an entry for them.
  EXPECT_TRUE(factory->IsValidMoveCue("OneTwoThree"));
  EXPECT_FALSE(factory->IsValidMoveCue("Hook"));
}

TEST_F(LegacyCues, ACompoundMoveSpawnsItsPartsAtOnceThenItsSequenceOnTheBeat) {
  Step();
  factory->Spawn(MoveId("OneTwoThree", Stance::Left));
  // Two at once and the first of the sequence; the others half a beat-length apart.
  EXPECT_EQ(factory->_activeMoveCues.size(), 3u);
  // The lock stays set for as long as a sequence is being played out, and it is what keeps a
  // second sequence from starting.
  EXPECT_TRUE(factory->_compoundLock);
  // A second compound move meanwhile spawns its parts but not its sequence.
  factory->Spawn(MoveId("OneTwoThree", Stance::Left));
  // Three cues plus the two parts of the second move make five. Without the lock its sequence
  // would add a sixth at once.
  EXPECT_EQ(factory->_activeMoveCues.size(), 5u);
  // The next sequence cue falls due at 0.5 s: none has come by 0.45 s, and one is there by 0.55 s.
  Run(0.45);
  EXPECT_EQ(factory->_activeMoveCues.size(), 5u);
  Run(0.1);
  EXPECT_EQ(factory->_activeMoveCues.size(), 6u);
  Run(0.5);
  EXPECT_EQ(factory->_activeMoveCues.size(), 7u);
  // The last cue came at about 1.0 s, but the lock is held for one more gap, so it is still set at
  // 1.05 s and free by 1.55 s.
  EXPECT_TRUE(factory->_compoundLock);
  Run(0.5);
  EXPECT_FALSE(factory->_compoundLock);
  // Seven in all: three parts of the first sequence and twice two parts spawned at once.
  EXPECT_EQ(factory->_activeMoveCues.size(), 7u);
}

}  // namespace
}  // namespace kordo::testing

/*
 * Checks how beats and scripts become timed lists of actions. In the fixture's tests the
 * collection is first filled with sequences under a type and an intensity; the factory then draws
 * its patterns from them, and the test reads back what was placed and when. Training takes its
 * beats from a song, while survival counts them out from a script's segments and the length of
 * their music. Thinning and intensity are tested as plain functions, without the fixture.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/legacy/definitions.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "engine/records/json.h"
#include "music/beats/beat_structure_madmom.h"
#include "platform/audio_files/sine_ogg.h"
#include "rhythm/choreography/music_action_factory.h"
#include "rhythm/choreography/sequence_collection_manager.h"
#include "support/world_fixture.h"

namespace Zentri::Procedural::V1 {
namespace {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;
using MusicActions::MusicActionList;
using MusicActions::MusicActionMessage;
using MusicActions::MusicActionMoveCue;
using MusicActions::MusicActionType;

// The offset is a share of a beat, not seconds: 0.5 on beats half a second long puts the cue a
// quarter second late.
MoveAction Move(MoveType type, int beat, float offset = 0) {
  MoveAction move(type, MoveChannel::Kordo_Front);
  move.sequenceBeat = beat;
  move.actionOffset = offset;
  return move;
}

// The length is given apart from the moves because a sequence may have beats without one: "Open"
// in the first training test lasts five beats and holds a single jab, on beat 4.
MoveActionSequence Sequence(const std::string& name, std::vector<MoveAction> moves, int length) {
  MoveActionSequence sequence;
  sequence.sequenceName = name;
  sequence.moveActions = std::move(moves);
  sequence.length = length;
  return sequence;
}

/// A sequence of `length` beats with one move of `type` on each.
MoveActionSequence EveryBeat(const std::string& name, MoveType type, int length) {
  std::vector<MoveAction> moves;
  for (int beat = 0; beat < length; ++beat) moves.push_back(Move(type, beat));
  return Sequence(name, std::move(moves), length);
}

std::unique_ptr<MusicActionMoveCue> Cue(MoveType type, double time) {
  return std::make_unique<MusicActionMoveCue>(MoveAction(type, MoveChannel::Kordo_Front), 0, time);
}

// At 120 bpm half a beat is 0.25 s. The first case is listed out of order and still keeps the
// earlier jab, so cues are compared in time order. In the run, 10.4 gives way to 10.2, although
// 10.2 goes as well and the kept 10.0 is 0.4 s away. A gap of exactly 0.25 s is enough; 10.0 and
// 10.25 are exact in binary, so no rounding blurs that limit.
TEST(Thinning, CuesWithinHalfABeatGiveWayByKind) {
  struct Case {
    const char* what;
    std::vector<std::pair<MoveType, double>> cues;
    std::vector<double> kept;
  };
  const auto jab = MoveType::Boxing_Jab;
  const auto squat = MoveType::Boxing_Squat;
  const auto block = MoveType::Boxing_Block;
  const Case cases[] = {
      {"two jabs", {{jab, 10.2}, {jab, 10.0}}, {10.0}},
      {"a squat after a jab", {{jab, 10.0}, {squat, 10.2}}, {10.2}},
      {"a block after a squat", {{squat, 10.0}, {block, 10.1}}, {10.0, 10.1}},
      {"a run of jabs, each against the one before",
       {{jab, 10.0}, {jab, 10.2}, {jab, 10.4}},
       {10.0}},
      {"half a beat apart", {{jab, 10.0}, {jab, 10.25}}, {10.0, 10.25}},
  };
  for (const auto& c : cases) {
    MusicActionList list;
    for (const auto& [type, time] : c.cues) list.push_back(Cue(type, time));
    ValidateActionList(list, 120);
    std::vector<double> kept;
    for (const auto& action : list) kept.push_back(action->startTime);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

// At difficulty 1, Low gives 1 + 1 = 2 and each level above it one more, while UltraLow drops to
// 0. Size is the end of the enumeration, not a level, and gives -1.
TEST(Intensity, FollowsTheEnergyAboveTheDifficulty) {
  using Level = Segment::EnergyLevel;
  EXPECT_EQ(GetIntensity(Level::UltraLow, 1), 0);
  EXPECT_EQ(GetIntensity(Level::Low, 1), 2);
  EXPECT_EQ(GetIntensity(Level::Medium, 1), 3);
  EXPECT_EQ(GetIntensity(Level::High, 1), 4);
  EXPECT_EQ(GetIntensity(Level::Size, 1), -1);
}

class Choreographer : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto& object = world.CreateObject("Choreography");
    sequences = &object.AddComponent<SequenceCollectionManager>();
    factory = &object.AddComponent<MusicActionFactory>();
    Step();
    // Emptied after the first step, so that nothing the components set up while starting stays
    // among a test's own lists.
    sequences->currentCollection = {};
  }

  void AddList(SequenceType type, int intensity, std::vector<MoveActionSequence> list) {
    MoveActionSequenceList entry;
    entry.sequenceType = type;
    entry.sequenceIntensity = intensity;
    entry.sequenceList = std::move(list);
    sequences->currentCollection.sequenceLists.push_back(std::move(entry));
  }

  /// Survival lists 0 to `lists` - 1, each of seven sequences of `length` beats.
  void SurvivalLists(int lists, int length) {
    // S0 to S6 name move patterns and have nothing to do with the music segments S01 and S02 in
    // the scripts. With `lists` at 0 the collection stays empty.
    for (int i = 0; i < lists; ++i) {
      std::vector<MoveActionSequence> seven;
      for (int s = 0; s < 7; ++s) {
        seven.push_back(EveryBeat("S" + std::to_string(s), MoveType::Boxing_Jab, length));
      }
      AddList(SequenceType::Normal, i, std::move(seven));
    }
  }

  /// A survival definition whose segments each play `seconds` of music.
  Kordo::SurvivalDefinition& Survival(const std::string& script,
                                      std::map<std::string, std::pair<float, double>> segments) {
    auto& definition =
        world.CreateObject("SurvivalWorkout").AddComponent<Kordo::SurvivalDefinition>();
    definition.playSequence = script;
    definition.beatStartOffset = 0;
    constexpr int kRate = 8000;
    for (const auto& [key, tempoAndLength] : segments) {
      Kordo::SurvivalDefinition::ProceduralSegment segment;
      segment.key = segment.musicClip = key;
      segment.bpm = tempoAndLength.first;
      definition.proceduralSegments.push_back(segment);
      // The clip has to be real audio, as a segment is timed by its music. Cutting the length to
      // whole samples costs less than 1/8000 s.
      const auto bytes =
          platform::testing::EncodeSineOgg(static_cast<int>(tempoAndLength.second * kRate), kRate);
      folders.Write(folders.packed / ("Kordo/Survival/" + key + ".ogg"),
                    std::string(bytes.begin(), bytes.end()));
    }
    // The factory works on this same definition, so a test can still change it through the
    // returned reference before asking for actions.
    factory->survivalDef = definition;
    return definition;
  }

  kordo::testing::DataFolders folders;
  kordo::testing::LogCapture log;
  SequenceCollectionManager* sequences = nullptr;
  MusicActionFactory* factory = nullptr;
};

// The start sequence covers beats 0 to 4, so the Medium level of beat 4 first shows on beat 5, at
// 2.5 s. The other sequences last one beat, so each later beat draws anew, and their different
// moves tell which list was used.
TEST_F(Choreographer, TrainingPlacesMovesWithinTheirBeatsAndRaisesQuietBeats) {
  AddList(SequenceType::Start, 0, {Sequence("Open", {Move(MoveType::Boxing_Jab, 4, 0.5f)}, 5)});
  AddList(SequenceType::Normal, 2, {Sequence("Low", {Move(MoveType::Boxing_Hook, 0)}, 1)});
  AddList(SequenceType::Normal, 3, {Sequence("Mid", {Move(MoveType::Boxing_UpperCut, 0)}, 1)});
  std::vector<BeatInfo> beats;
  const Segment::EnergyLevel levels[] = {
      Segment::EnergyLevel::UltraLow, Segment::EnergyLevel::Low,    Segment::EnergyLevel::Low,
      Segment::EnergyLevel::Low,      Segment::EnergyLevel::Medium, Segment::EnergyLevel::UltraLow,
      Segment::EnergyLevel::UltraLow};
  for (int i = 0; i < 7; ++i) {
    BeatInfo beat(i, 0.5f * static_cast<float>(i), 0, 0.5f, 120, 1, i == 6);
    beat._segment = Segment{};
    beat._segment->_energyLevel = levels[i];
    beats.push_back(beat);
  }
  const auto actions = factory->TrainingActions(beats, 120, 1);
  std::vector<std::pair<MoveType, double>> got;
  for (const auto& action : actions) {
    // A cast to a reference throws if the action is of another type, so this also checks that the
    // timeline holds cues alone.
    const auto& cue = dynamic_cast<const MusicActionMoveCue&>(*action);
    got.emplace_back(cue.moveAction.moveType, cue.startTime);
  }
  // The start sequence's jab on beat 4 falls a quarter second after it; the medium beat then
  // draws intensity 3, and the quiet beats after it draw 2 (difficulty + 1), not 0.
  const std::vector<std::pair<MoveType, double>> expected{
      {MoveType::Boxing_Jab, 2.25}, {MoveType::Boxing_UpperCut, 2.5}, {MoveType::Boxing_Hook, 3.0}};
  EXPECT_EQ(got, expected);
}

TEST_F(Choreographer, TrainingChoreographsASongFromItsStoredTrackData) {
  AddList(SequenceType::Start, 0, {EveryBeat("Open", MoveType::Boxing_Jab, 4)});
  AddList(SequenceType::Normal, 2, {EveryBeat("Low", MoveType::Boxing_Hook, 4)});
  // A song's analysed beats as the track data stores them: eight at 120 bpm in a Low segment.
  BeatStructureMadmom beats;
  for (int i = 0; i < 8; ++i) {
    BeatInfo beat(i, 1.0f + 0.5f * static_cast<float>(i), 0, 0.5f, 120, i % 4 + 1, i == 7);
    beat._segment = Segment(1.0f, 4.0f);
    beat._segment->_energyLevel = Segment::EnergyLevel::Low;
    beats._beatList._beats.push_back(beat);
  }
  auto track = std::make_shared<WorkoutDefinition::TrackDefinition>();
  track->trackData = std::make_unique<WorkoutDefinition::TrackData>();
  track->trackData->trackId.trackId = "abc";
  track->trackData->bpm = 120;
  track->trackData->beatStrucureJSON = engine::ToJson(beats);
  WorkoutDefinition::SongDefinition song;
  song.trackDataName = "abc";
  song.trackDefinition = track;

  factory->GenerateSongActionListTraining(song, 1);
  ASSERT_TRUE(song.musicActionList);
  const auto& actions = *song.musicActionList;
  // The tempo and audio actions come first, so cue i stands at index 2 + i. Asserted, because the
  // lines below index into the list.
  ASSERT_EQ(actions.size(), 2u + 8u);
  EXPECT_EQ(actions[0]->musicActiontype, MusicActionType::BPM);
  EXPECT_EQ(dynamic_cast<const MusicActions::MusicActionAudio&>(*actions[1]).trackId, "abc");
  for (int i = 0; i < 8; ++i) {
    const auto& cue = dynamic_cast<const MusicActionMoveCue&>(*actions[2 + i]);
    EXPECT_DOUBLE_EQ(cue.startTime, 1.0 + 0.5 * i);
    EXPECT_EQ(cue.moveAction.moveType, i < 4 ? MoveType::Boxing_Jab : MoveType::Boxing_Hook);
  }
}

TEST_F(Choreographer, TrainingWithoutAStartSequenceStopsWithAReason) {
  BeatInfo beat(0, 0, 0, 0.5f, 120, 1, true);
  EXPECT_TRUE(factory->TrainingActions(std::span(&beat, 1), 120, 0).empty());
  EXPECT_TRUE(log.Contains("no start sequence"));
}

// S01 plays 30.7 s at 120 bpm, which holds 61 whole beats of 0.5 s; S02 plays 4 s at 60 bpm, which
// holds 4. The second clip starts where the first one's music ends, at 30.7, not where its last
// whole beat ends, at 30.5. "Faster" reads 30 because the test cuts its time to whole seconds.
TEST_F(Choreographer, SurvivalFillsEveryBeatOfEachSegmentAndMovesOnByItsMusic) {
  SurvivalLists(4, 4);
  auto& definition = Survival("L:Go\nS01 3\nLV+\nR:Faster\nS02 1\n*end\n:end\n*end",
                              {{"S01", {120, 30.7}}, {"S02", {60, 4.0}}});
  definition.beatStartOffset = 0.125f;
  const auto actions = factory->SurvivalActions();

  std::vector<double> audio;
  std::vector<std::string> messages;
  int cues = 0;
  for (const auto& action : actions) {
    if (action->musicActiontype == MusicActionType::Audio) audio.push_back(action->startTime);
    if (auto* message = dynamic_cast<const MusicActionMessage*>(action.get())) {
      messages.push_back(message->message + "@" +
                         std::to_string(static_cast<int>(message->startTime)));
    }
    cues += action->musicActiontype == MusicActionType::MoveCue;
  }
  ASSERT_EQ(audio.size(), 2u);
  EXPECT_EQ(audio[0], 0);
  EXPECT_NEAR(audio[1], 30.7, 1e-3);
  EXPECT_EQ(messages, (std::vector<std::string>{"Go@0", "Faster@30"}));
  EXPECT_EQ(cues, 61 + 4);
  // Each round's beats start where its music has its first beat.
  const auto firstCue = std::ranges::find_if(
      actions, [](const auto& a) { return a->musicActiontype == MusicActionType::MoveCue; });
  EXPECT_DOUBLE_EQ((*firstCue)->startTime, 0.125);
  EXPECT_EQ(factory->SurvivalLevel, 1);
}

// Each call hands out one beat and steps on, so eight calls use up a pattern and the ninth has to
// draw a different one. The patterns differ only in name, so they are told apart by address.
TEST_F(Choreographer, APatternPlaysThroughBeforeAnotherIsDrawn) {
  SurvivalLists(1, 8);
  const MoveActionSequence* first = nullptr;
  for (int beat = 0; beat < 8; ++beat) {
    const auto moves = factory->GetCurrentMove(0);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].sequenceBeat, beat);
    if (beat == 0) first = factory->currentPattern;
    EXPECT_EQ(factory->currentPattern, first);
  }
  factory->GetCurrentMove(0);
  EXPECT_NE(factory->currentPattern, first);
}

TEST_F(Choreographer, AFiveLineScriptStartsNoGroupAfterFiveSteps) {
  SurvivalLists(1, 4);
  // Steps: S01, S02, S01, S02, S01, S02, ... of which the fifth begins the last group, the
  // jumps having made them as many as the lines.
  Survival("S01 0\n:a\nS02 0\nS01 0\n*a", {{"S01", {60, 2.0}}, {"S02", {60, 2.0}}});
  // The jump back to :a would repeat S02 and S01 without end; counting steps against the script's
  // five lines stops it after S01, S02, S01, S02, S01.
  const auto actions = factory->SurvivalActions();
  int audio = 0;
  for (const auto& action : actions) audio += action->musicActiontype == MusicActionType::Audio;
  EXPECT_EQ(audio, 5);
}

// Whatever is wrong with the script, the call has to return and log why. The cycle of labels jumps
// between :a and :b without playing anything, so the passing of music time could not end it. A
// script also has to close with a jump, or it runs past its last line.
TEST_F(Choreographer, BrokenSurvivalContentEndsTheTimelineWithAReason) {
  struct Case {
    const char* what;
    std::string script;
    int lists;
    const char* reason;
  };
  const Case cases[] = {
      {"an unknown segment", "S01 0\nS09 0\n*x\n:x\n*x", 1, "names no segment"},
      {"a missing label", "S01 0\n*nowhere", 1, "does not have"},
      {"no final jump", "S01 0\nS01 0", 1, "past its last line"},
      {"a cycle of labels", "S01 0\n:a\n*b\n:b\n*a", 1, "go round"},
      {"a collection too short", "S01 5\n*x\n:x\n*x", 1, "no list"},
      {"an empty collection", "S01 0\n*x\n:x\n*x", 0, "no list"},
  };
  for (const auto& c : cases) {
    sequences->currentCollection = {};
    SurvivalLists(c.lists, 4);
    // Cleared for each case, or a reason logged earlier could pass for this one's; two of the
    // cases share "no list".
    log.lines.clear();
    Survival(c.script, {{"S01", {60, 2.0}}});
    factory->SurvivalActions();
    EXPECT_TRUE(log.Contains(c.reason)) << c.what;
  }
}

}  // namespace
}  // namespace Zentri::Procedural::V1

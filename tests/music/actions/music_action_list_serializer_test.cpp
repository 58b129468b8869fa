/*
 * Pins down how a list of music actions becomes text and files and comes back. Each action is
 * stored as a numeric tag beside a string holding that action's own JSON, and on reading the tag
 * picks the type to build. The tests follow that path outwards: the exact text first, then the
 * round trip in memory, then foreign or damaged entries, and last the files under a data folder.
 * One sample list feeds the writing tests, which rely on its order.
 */
#include "music/actions/music_action_list_serializer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace Zentri::MusicActions {
namespace {

using Serializer = MusicActionListSerializer;

// The order matters: each action sits at the index equal to its tag, 0 to 3, and the tests look
// them up by that index. Every value differs from its default or its neighbours where a mix-up
// could hide, such as beat 3 against start time 1.5 in the cue.
MusicActionList OneOfEachKind() {
  MusicActionList actions;
  MoveAction jab(MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low);
  jab.sequenceBeat = 2;
  jab.actionOffset = 0.25f;
  actions.push_back(std::make_unique<MusicActionMoveCue>(jab, 3, 1.5));
  actions.push_back(std::make_unique<MusicActionMessage>("MESSAGE_GO", MessagePosition::RIGHT, 2));
  actions.push_back(std::make_unique<MusicActionBPM>(128.5f, 0));
  actions.push_back(std::make_unique<MusicActionAudio>("songs/a.wav", "3f2a", 0.75));
  return actions;
}

TEST(MusicActionListSerializer, WritesEachKindAsTagAndItsOwnText) {
  const auto stored = Serializer::BuildSerializableMusicActionList(OneOfEachKind());
  ASSERT_EQ(stored.size(), 4u);
  // Compared character by character, so key order and number form count: a whole float is written
  // as 3.0, an integer as 2. The fractions used (0.25, 0.75, 128.5) are exact in binary, so no
  // rounding shows up in the text.
  const char* texts[] = {
      R"({"startTime":1.5,"beatNumber":3.0,"musicActiontype":0,"moveAction":{"moveType":101,)"
      R"("moveChannel":1,"sequenceBeat":2,"actionOffset":0.25}})",
      R"({"startTime":2.0,"beatNumber":0.0,"musicActiontype":1,"position":2,)"
      R"("message":"MESSAGE_GO"})",
      R"({"startTime":0.0,"beatNumber":0.0,"musicActiontype":2,"segmentBPM":128.5})",
      R"({"startTime":0.75,"beatNumber":0.0,"musicActiontype":3,"wavFilePath":"songs/a.wav",)"
      R"("trackId":"3f2a"})",
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(stored[i].musicActionType, i);
    EXPECT_EQ(stored[i].musicActionJSON, texts[i]);
  }
  // The action's JSON is held as a string inside the outer JSON, hence its escaped quotes.
  EXPECT_EQ(engine::ToJson(MusicActionListSerializable{{stored[2]}}),
            R"({"actionList":[{"musicActionType":2,"musicActionJSON":"{\"startTime\":0.0,)"
            R"(\"beatNumber\":0.0,\"musicActiontype\":2,\"segmentBPM\":128.5}"}]})");
  // Tag 4 is one past the last kind, so even a valid action gives empty text.
  EXPECT_EQ(Serializer::SerializeMusicAction(*OneOfEachKind()[0], 4), "");
}

TEST(MusicActionListSerializer, ReadsBackWhatItWrote) {
  const auto original = OneOfEachKind();
  const auto read = Serializer::ReadSerializedActionList(
      {Serializer::BuildSerializableMusicActionList(original)});
  ASSERT_EQ(read.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(read[i]->musicActiontype, original[i]->musicActiontype);
    EXPECT_EQ(read[i]->startTime, original[i]->startTime);
    EXPECT_EQ(read[i]->beatNumber, original[i]->beatNumber);
  }
  // A cast to a reference throws on a wrong type, so a mistaken kind fails the test here.
  const auto& cue = dynamic_cast<const MusicActionMoveCue&>(*read[0]);
  EXPECT_EQ(cue.moveAction, dynamic_cast<const MusicActionMoveCue&>(*original[0]).moveAction);
  EXPECT_EQ(dynamic_cast<const MusicActionMessage&>(*read[1]).position, MessagePosition::RIGHT);
  EXPECT_EQ(dynamic_cast<const MusicActionBPM&>(*read[2]).segmentBPM, 128.5f);
  const auto& audio = dynamic_cast<const MusicActionAudio&>(*read[3]);
  EXPECT_EQ(audio.wavFilePath, "songs/a.wav");
  EXPECT_EQ(audio.trackId, "3f2a");
  // The text carries just the path and the track id; reading leaves the clip itself unset.
  EXPECT_FALSE(audio.audioClip);
}

TEST(MusicActionListSerializer, TheTagDecidesTheKindAndUnknownEntriesAreSkipped) {
  kordo::testing::LogCapture log;
  // As another program writes it: spaces, keys missing or extra, a tag of no kind.
  MusicActionListSerializable wrapper;
  ASSERT_TRUE(engine::FromJson(R"({ "actionList": [
      {"musicActionType": 1, "musicActionJSON": "{\"startTime\": 4, \"musicActiontype\": 0, \"message\": \"HI\"}"},
      {"musicActionType": 9, "musicActionJSON": "{}"},
      {"musicActionType": 0, "musicActionJSON": "{\"beatNumber\": 8, \"colour\": \"red\"}"},
      {"musicActionType": 2, "musicActionJSON": "not json"},
      {"musicActionType": 3, "musicActionJSON": "{\"trackId\": \"t\"}"} ]})",
                               wrapper));
  const auto read = Serializer::ReadSerializedActionList(wrapper);
  // Of the tags 1, 9, 0, 2, 3, the unknown 9 and the unparsable 2 drop out, so results 0, 1 and 2
  // come from entries 0, 2 and 4.
  ASSERT_EQ(read.size(), 3u);
  const auto& message = dynamic_cast<const MusicActionMessage&>(*read[0]);
  // The inner text claims kind 0, but the outer tag 1 wins.
  EXPECT_EQ(message.musicActiontype, MusicActionType::Message);
  EXPECT_EQ(message.message, "HI");
  EXPECT_EQ(message.startTime, 4);
  const auto& cue = dynamic_cast<const MusicActionMoveCue&>(*read[1]);
  EXPECT_EQ(cue.beatNumber, 8);
  // A missing key keeps its default, and the unknown "colour" is ignored.
  EXPECT_EQ(cue.moveAction, MoveAction());
  EXPECT_EQ(dynamic_cast<const MusicActionAudio&>(*read[2]).trackId, "t");
  // Two entries were dropped, yet one error is logged.
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);

  EXPECT_TRUE(Serializer::ReadSerializedActionList({}).empty());
}

TEST(MusicActionListSerializer, SavesAndLoadsActionFilesByWorkoutAndDifficulty) {
  kordo::testing::TempFolder data;
  ASSERT_TRUE(Serializer::SaveWorkoutActionSequence(OneOfEachKind(), "A", "Hard", data.Path()));
  ASSERT_TRUE(Serializer::SaveWorkoutActionSequence(OneOfEachKind(), "A", "", data.Path()));
  // A difficulty joins the file name and selects the folder under Playlists; an empty one leaves
  // both out.
  EXPECT_TRUE(platform::IsFile(data / "Playlists" / "Workouts" / "A_Hard.actions"));
  EXPECT_TRUE(platform::IsFile(data / "Workouts" / "A.actions"));

  const auto hard = Serializer::LoadWorkoutActionSequence("A", "Hard", data.Path());
  ASSERT_TRUE(hard);
  EXPECT_EQ(hard->size(), 4u);
  // Saving again replaces the file.
  ASSERT_TRUE(Serializer::SaveWorkoutActionSequence({}, "A", "Hard", data.Path()));
  // A saved empty list loads as a list of size 0, unlike the zero-byte file below, which loads as
  // nothing.
  EXPECT_EQ(Serializer::LoadWorkoutActionSequence("A", "Hard", data.Path())->size(), 0u);

  EXPECT_FALSE(Serializer::LoadWorkoutActionSequence("B", "", data.Path()));
  ASSERT_TRUE(platform::WriteFileAtomic(data / "Workouts" / "Empty.actions", ""));
  EXPECT_FALSE(Serializer::LoadWorkoutActionSequence("Empty", "", data.Path()));
}

TEST(MusicActionListSerializer, NamesCannotLeaveTheirFolder) {
  kordo::testing::LogCapture log;
  kordo::testing::TempFolder data;
  EXPECT_FALSE(Serializer::SaveWorkoutActionSequence(OneOfEachKind(), "../../x", "", data.Path()));
  // The difficulty becomes part of the path too, so it is checked like the name.
  EXPECT_FALSE(
      Serializer::SaveWorkoutActionSequence(OneOfEachKind(), "A", "x/../../y", data.Path()));
  // A refusal comes before any folder is made.
  EXPECT_FALSE(platform::Exists(data / "Workouts"));
  EXPECT_FALSE(platform::Exists(data / "Playlists"));
  EXPECT_FALSE(Serializer::LoadWorkoutActionSequence("../A", "", data.Path()));
  // Two refused saves and one refused load, with one error each.
  EXPECT_EQ(log.Count(platform::LogType::Error), 3);

  ASSERT_TRUE(platform::CreateFolders(data / "Workouts"));
  // Cut off inside the array, so parsing fails and the load returns nothing instead of a partial
  // list.
  ASSERT_TRUE(platform::WriteFileAtomic(data / "Workouts" / "Bad.actions", "{\"actionList\": ["));
  EXPECT_FALSE(Serializer::LoadWorkoutActionSequence("Bad", "", data.Path()));
  EXPECT_TRUE(log.Contains("is not an action list"));
}

}  // namespace
}  // namespace Zentri::MusicActions

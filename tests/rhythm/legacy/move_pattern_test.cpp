// The older choreography: its text and JSON forms, and the sequences that step through it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "rhythm/legacy/move_pattern_importer.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::MovePatternImporter;
using Zentri::Stance;
using Zentri::Kordo::MoveId;
using Imported = MovePatternImporter::MovePatternImported;

/// The eleven header lines of a song 10 s long at 6 beats a second.
std::vector<std::string> Header() {
  // The tests address these lines by position, so their order matters: 0 holds track and style, 1
  // the workout name, 2 its position, 3 the beat rate, 4 the length, 5 the delay, 6 the seconds
  // per beat and 8 the instructor. With eleven entries, a row appended after them starts at index
  // 11.
  return {"Skyline,pop", "Morning Jabs", "3",          ",6", ",,10", ",Delay : 1500", ",,0.5", "",
          "Mara Quint",  "titles",       "more titles"};
}

TEST(ChoreographyText, ReadsItsHeaderAndComputesTheBeats) {
  const auto pattern = MovePatternImporter::CreatePatternFromText(Header());
  EXPECT_EQ(pattern.trackName, "Skyline");
  EXPECT_EQ(pattern.trackStyle, "pop");
  EXPECT_EQ(pattern.workoutName, "Morning Jabs");
  EXPECT_EQ(pattern.workoutPositionIndex, 3);
  EXPECT_EQ(pattern.bpm, 6);
  EXPECT_FLOAT_EQ(pattern.trackLength, 10);
  // The cell is "Delay : 1500". Dropping "Delay : " leaves 1500, which is divided by 1000 to give
  // seconds.
  EXPECT_FLOAT_EQ(pattern.startDelay, 1.5f);  // the cell's first eight characters are not read
  // This value is kept as text, unlike the numbers around it.
  EXPECT_EQ(pattern.secondsPerBeat, "0.5");
  EXPECT_EQ(pattern.totalBeats, 60);  // 60.5 goes to the even neighbour
  EXPECT_EQ(pattern.instructor, "Mara Quint");
  EXPECT_TRUE(pattern.moveData.empty());
}

TEST(ChoreographyText, KeepsRowsUpToTheLastBeatInFileOrder) {
  auto lines = Header();
  // The header gives 60 beats, so the row for 60 stays and the one for 61 goes. Rows with an empty
  // beat or without a fourth cell are skipped quietly. The third cell is ignored, as the x shows,
  // and so is whatever follows the name.
  for (const char* row : {",1,,Jab", ",60,,Hook", ",61,,Hook", ",2,,Cross", ",3,", ",,,Jab",
                          ",4,x,UpperCut,extra", ",4,,Jab"}) {
    lines.emplace_back(row);
  }
  const auto pattern = MovePatternImporter::CreatePatternFromText(lines);
  const std::vector<MovePatternImporter::MoveDataImported> expected = {
      {1, "Jab"}, {60, "Hook"}, {2, "Cross"}, {4, "UpperCut"}, {4, "Jab"}};
  // Nothing is sorted or merged: beat 60 stays ahead of beat 2, and both moves on beat 4 survive.
  EXPECT_EQ(pattern.moveData, expected);
}

TEST(ChoreographyText, AShortTextSetsWhatItReachesAndABadLineEndsTheRead) {
  {
    LogCapture log;
    // Running out of lines is no error. The fields already reached keep their values, the beats
    // are never computed and no warning is logged.
    const auto pattern = MovePatternImporter::CreatePatternFromText(
        std::vector<std::string>{"Skyline,pop", "Morning Jabs"});
    EXPECT_EQ(pattern.workoutName, "Morning Jabs");
    EXPECT_EQ(pattern.totalBeats, 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
  }
  const struct {
    std::size_t line;
    // Each entry overwrites one line of a good text: a title without its style cell, a rate and a
    // length that are not numbers, and a row whose beat is not a number.
    const char* text;
  } broken[] = {{0, "Skyline"}, {3, ",fast"}, {4, ",,long"}, {12, ",two,,Jab"}};
  for (const auto& b : broken) {
    auto lines = Header();
    lines.emplace_back(",1,,Jab");
    lines.emplace_back(",2,,Jab");
    lines.emplace_back(",3,,Jab");
    lines[b.line] = b.text;
    LogCapture log;
    const auto pattern = MovePatternImporter::CreatePatternFromText(lines);
    // The warning names the line counted from 0, the same index used to break it.
    EXPECT_TRUE(log.Contains(", line=" + std::to_string(b.line) + ": ")) << b.text;
    // The rows sit at 11, 12 and 13. Row 11 was stored before the failure at 12, and row 13 is
    // never read although it is well formed, which leaves one move.
    if (b.line == 12) EXPECT_EQ(pattern.moveData.size(), 1u);
  }
}

TEST(ChoreographyText, TheJsonFormReadsBackWhatItWrote) {
  auto lines = Header();
  lines.emplace_back(",1,,Jab");
  lines.emplace_back(",2,,Cross");
  const auto pattern = MovePatternImporter::CreatePatternFromText(lines);
  const std::string json = pattern.ToJson();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(json.rfind("{\"data\":{", 0), 0u) << json;
  // The argument type picks the format: a string view is read as JSON, a vector of lines as the
  // text form.
  const auto again = MovePatternImporter::CreatePatternFromText(std::string_view(json));
  EXPECT_EQ(again.trackName, "Skyline");
  EXPECT_EQ(again.moveData, pattern.moveData);
  EXPECT_FLOAT_EQ(again.startDelay, 1.5f);
}

class LegacySequences : public WorldTest {};

TEST_F(LegacySequences, AnImportedSongNamesTheLastValidMoveOnEachBeat) {
  Zentri::MoveSequenceImported sequence;
  // Beat 0 has two entries and the later one wins. Beat 1 has none, so the current move is empty
  // there, and beat 2 carries the last move. Each Step moves on by one beat.
  sequence.movePattern.moveData = {{0, "Jab"}, {0, "Cross"}, {2, "Hook"}};
  // A factory without a collection list takes every name.
  EXPECT_EQ(sequence.GetCurrentMove(), MoveId("Cross", Stance::Left));
  sequence.Step();
  EXPECT_FALSE(sequence.GetCurrentMove());
  EXPECT_FALSE(sequence.IsOnLastMove());
  sequence.Step();
  EXPECT_EQ(sequence.GetCurrentMove(), MoveId("Hook", Stance::Left));
  EXPECT_TRUE(sequence.IsOnLastMove());
  EXPECT_EQ(sequence.MoveCount(), 3);
}

TEST_F(LegacySequences, ADefinitionBuildsOneSongPerTextAndNeedsMusicForEach) {
  auto& definition = world.CreateObject("Def").AddComponent<Zentri::Kordo::WorkoutDefinition>();
  definition.workoutName = "Morning Jabs";
  definition.leaderboardId = "board";
  std::string text;
  for (const auto& line : Header()) text += line + "\n";
  text += ",1,,Jab\n";
  definition.choreoCSVRaw = {text, text};
  // 80000 samples at 8000 a second last 10 s, the length the header states.
  auto clip = world.Own(
      std::make_unique<engine::AudioClip>("Skyline", 1, 8000, std::vector<float>(80000, 0.0f)));
  // Texts and clips are paired by index. With two texts and one clip the second text has no
  // partner, so no workout is returned at all, not even one with the first song. The message
  // counts choreographies from 1.
  definition.choreoAudio = {clip};
  {
    LogCapture log;
    EXPECT_FALSE(MovePatternImporter::CreateWorkoutFromDefinition(definition));
    EXPECT_TRUE(log.Contains("has no music for its choreography 2"));
  }
  // The same clip may serve several songs.
  definition.choreoAudio = {clip, clip};
  const auto workout = MovePatternImporter::CreateWorkoutFromDefinition(definition);
  ASSERT_TRUE(workout);
  EXPECT_EQ(workout->name, "Morning Jabs");
  EXPECT_EQ(workout->_leaderboardId, "board");
  ASSERT_EQ(workout->_choreos.size(), 2u);
  const auto& song = *workout->_choreos[1];
  EXPECT_EQ(song._musicClip.Get(), clip.Get());
  EXPECT_FLOAT_EQ(song._syncSourceBpm._bpm, 6);
  EXPECT_FLOAT_EQ(song._syncSourceBpm._firstBeatOffset, 1.5f);
  // The song holds its moves through a base type, so the cast both checks that the imported kind
  // was built and gives access to the track length.
  const auto* moves = dynamic_cast<const Zentri::MoveSequenceImported*>(song._moves.get());
  ASSERT_TRUE(moves);
  EXPECT_FLOAT_EQ(moves->trackLength, 10);
}

TEST_F(LegacySequences, AChoreographyFileNeedsItsMusicInTheRegistry) {
  TempFolder folder;
  const auto file = folder.Path() / "skyline.csv";
  {
    std::ofstream out(file);
    // The padding must be trimmed on reading, or the names compared below would carry spaces.
    for (const auto& line : Header()) out << "  " << line << "  \n";
    out << ",1,,Jab\n";
  }
  auto& registry = world.CreateObject("Content").AddComponent<Zentri::Kordo::Content>();
  Step();
  // The registry exists but holds no tracks yet, so the text alone is not enough to build a
  // workout.
  EXPECT_FALSE(MovePatternImporter::LoadWorkoutFromCSV(file));
  // The clip is found by its name, which equals the track name in the header. Its length plays no
  // part in the match: it lasts 1 s while the header says 10.
  registry.musicTracks.push_back(world.Own(
      std::make_unique<engine::AudioClip>("Skyline", 1, 8000, std::vector<float>(8000, 0.0f))));
  const auto workout = MovePatternImporter::LoadWorkoutFromCSV(file);
  ASSERT_TRUE(workout);
  EXPECT_EQ(workout->name, "Morning Jabs");
  EXPECT_EQ(workout->_authorName, "Mara Quint");
  // A file brings no leaderboard id of its own, and the result carries the track name instead.
  EXPECT_EQ(workout->_leaderboardId, "Skyline");
  ASSERT_EQ(workout->_choreos.size(), 1u);
  EXPECT_EQ(workout->_choreos[0]->_musicClip.Get(), registry.musicTracks[0].Get());
}

}  // namespace
}  // namespace kordo::testing

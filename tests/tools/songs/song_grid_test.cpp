/*
 * Checks the beat and section grid that BuildGrid derives from a parsed song, and the JSON that
 * TrackDataJson makes of the two. The same fixture song is parsed at several tempos and lead-ins,
 * and the expected times are worked out from the plain numbers. The JSON is parsed back and
 * compared with the grid it came from.
 */
#include "song_grid.h"

#include <nlohmann/json.hpp>

#include "song_fixture.h"
#include "song_parser.h"

namespace songs {
namespace {

// The same two values twice: as text to put into the song source, and as numbers to compute the
// expected times from. Both forms must agree in each case.
struct Tempo {
  std::string bpm;
  std::string leadIn;
  double bpmValue;
  double leadInValue;
};

class GridTest : public ::testing::TestWithParam<Tempo> {};

// Every beat sits where the tempo puts it, counted from the index rather than summed, so the
// last beat of a long song is as exact as the first.
TEST_P(GridTest, BeatsFallOnTheTempoAndCountTheBar) {
  Song song = ParseSong(testing::ShortSong(GetParam().bpm, GetParam().leadIn), "short.song");
  SongGrid grid = BuildGrid(song);
  ASSERT_EQ(grid.beats.size(), 9u);  // two bars and the final downbeat
  for (size_t i = 0; i < grid.beats.size(); ++i) {
    // At 100 bpm without a lead-in, beat 4 falls at 4 x 0.6 = 2.4 s.
    EXPECT_DOUBLE_EQ(grid.beats[i].time, GetParam().leadInValue + i * 60.0 / GetParam().bpmValue);
    // Positions run from 1 to 4, so index 8, the final downbeat, is 1 again.
    EXPECT_EQ(grid.beats[i].position, static_cast<int>(i % 4) + 1);
  }
  ASSERT_EQ(grid.sections.size(), 2u);
  EXPECT_EQ(grid.sections[0].kind, "intro");
  EXPECT_DOUBLE_EQ(grid.sections[0].start, GetParam().leadInValue);
  EXPECT_DOUBLE_EQ(grid.sections[0].end, grid.beats[4].time);
  EXPECT_EQ(grid.sections[1].start, grid.sections[0].end);
  EXPECT_EQ(grid.sections[1].kind, "chorus");
  // The last section runs through the tail to the end of the song, one second past the last beat.
  EXPECT_DOUBLE_EQ(grid.sections[1].end, song.Duration());
  EXPECT_DOUBLE_EQ(song.Duration(), GetParam().leadInValue + 8 * 60.0 / GetParam().bpmValue + 1);
}

INSTANTIATE_TEST_SUITE_P(Tempos, GridTest,
                         ::testing::Values(Tempo{"120", "0.25", 120, 0.25},
                                           Tempo{"100", "0", 100, 0},
                                           Tempo{"137.5", "1.5", 137.5, 1.5},
                                           Tempo{"150", "0.3", 150, 0.3}));

TEST(TrackData, CarriesTheDefinitionAndTheGrid) {
  Song song = ParseSong(testing::ShortSong(), "short.song");
  SongGrid grid = BuildGrid(song);
  auto json = nlohmann::json::parse(TrackDataJson(song, grid));
  EXPECT_EQ(json["id"], "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(json["title"], "Test Pattern");
  EXPECT_EQ(json["artist"], "Nobody");
  EXPECT_EQ(json["genre"], "electronic");
  EXPECT_EQ(json["bpm"], 120.0);
  EXPECT_EQ(json["firstBeat"], 0.25);
  EXPECT_DOUBLE_EQ(json["duration"].get<double>(), 0.25 + 4 + 1);
  ASSERT_EQ(json["beats"].size(), grid.beats.size());
  // Times survive the text form exactly.
  EXPECT_EQ(json["beats"][5][0].get<double>(), grid.beats[5].time);
  // A beat is stored as a time and position pair. Index 5 is the second beat of the second bar: 5
  // % 4 + 1 = 2.
  EXPECT_EQ(json["beats"][5][1], 2);
  ASSERT_EQ(json["sections"].size(), 2u);
  EXPECT_EQ(json["sections"][1]["kind"], "chorus");
  EXPECT_EQ(json["sections"][1]["energy"], 0.9);
}

}  // namespace
}  // namespace songs

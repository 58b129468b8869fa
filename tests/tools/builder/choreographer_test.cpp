/*
 * Choreographs the two test songs and checks the cues that come back: their timing, their density
 * in each kind of section, their balance between stances and their repetition. Each parameterized
 * test loads a song by its stem, calls Choreograph with a fixed seed or a few, and measures the
 * result against the song's own beats and sections. The last test calls SectionTier directly with
 * made-up sections and needs no song.
 */
#include "choreographer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "builder_fixture.h"

namespace builder {
namespace {

using Zentri::Stance;
using Zentri::MusicActions::MoveType;

bool IsPunch(MoveType type) {
  return type == MoveType::Boxing_Jab || type == MoveType::Boxing_Hook ||
         type == MoveType::Boxing_UpperCut;
}

// The leading :: is needed: inside builder, plain testing means builder::testing, where the
// fixture's Song lives.
class ChoreographerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ChoreographerTest, CuesLandOnBeatsAndPassTheBodyRules) {
  SongFacts song = testing::Song(GetParam());
  std::vector<PlacedCue> cues = Choreograph(song, {3, true, true}, {1, 3}, 7);
  ASSERT_GT(cues.size(), 40u);
  std::vector<TimedMove> timed;
  for (const PlacedCue& cue : cues) {
    // Beat 6.5 splits into 6 and 0.5, so its cue is due half a beat length after beats[6]; at()
    // throws if a cue lies past the last beat.
    double whole = std::floor(cue.beatNumber);
    double part = cue.beatNumber - whole;
    EXPECT_TRUE(part == 0 || part == 0.5) << cue.beatNumber;
    const SongBeat& beat = song.beats.at(static_cast<size_t>(whole));
    EXPECT_NEAR(cue.timed.time, beat.time + part * song.BeatLength(), 1e-6);
    // The game re-times cues from the tempo and the first-beat delay before it plays them.
    EXPECT_NEAR(cue.timed.time, song.firstBeat + cue.beatNumber * 60.0 / song.bpm, 1e-3);
    timed.push_back(cue.timed);
  }
  EXPECT_FALSE(FindBodyFault(timed));
}

TEST_P(ChoreographerTest, RestsInBreaksPeaksInChorusesAndWorksBothSides) {
  SongFacts song = testing::Song(GetParam());
  std::vector<PlacedCue> cues = Choreograph(song, {3, true, false}, {1, 3}, 11);
  // Adds up all sections of one kind. The end is exclusive, so a punch on a boundary counts for
  // the later section only. A song without such a section gives 0/0, which is not a number and
  // fails the comparisons below.
  auto punchesPerBeat = [&](const char* kind) {
    double punches = 0, beats = 0;
    for (const SongSection& section : song.sections) {
      if (section.kind != kind) continue;
      beats += (section.end - section.start) / song.BeatLength();
      for (const PlacedCue& cue : cues) {
        double t = cue.timed.time;
        if (t >= section.start && t < section.end && IsPunch(cue.timed.move.moveType)) ++punches;
      }
    }
    return punches / beats;
  };
  EXPECT_EQ(punchesPerBeat("break"), 0);
  EXPECT_GT(punchesPerBeat("chorus"), punchesPerBeat("intro") * 1.5);
  int left = 0, right = 0;
  for (const PlacedCue& cue : cues) {
    if (!IsPunch(cue.timed.move.moveType)) continue;
    (cue.timed.stance == Stance::Left ? left : right)++;
  }
  // The share is of punches thrown from the left stance, not with the left hand; 45 of 100 gives
  // 0.45 and passes.
  double share = double(left) / (left + right);
  EXPECT_GT(share, 0.3);
  EXPECT_LT(share, 0.7);
}

// A phrase repeats a two-bar pattern, so every bar of a chorus but the first two plays what the
// bar two before it played.
TEST_P(ChoreographerTest, PhrasesRepeatTheirTwoBarPattern) {
  SongFacts song = testing::Song(GetParam());
  std::vector<PlacedCue> cues = Choreograph(song, {3, true, true}, {1, 3}, 5);
  auto bar = [&](size_t index) {
    std::vector<std::tuple<MoveType, int, double>> moves;
    for (const PlacedCue& cue : cues) {
      // Beat 9.5 is cut to 9 and falls in bar 2, at position 1.5. Stance changes are left out and
      // the stance is not recorded, so a repeat may be played from the other side.
      if (static_cast<size_t>(cue.beatNumber) / 4 != index) continue;
      if (cue.timed.move.moveType == MoveType::StanceChange) continue;
      moves.emplace_back(cue.timed.move.moveType, static_cast<int>(cue.timed.move.moveChannel),
                         std::fmod(cue.beatNumber, 4.0));
    }
    return moves;
  };
  int compared = 0;
  for (const SongSection& section : song.sections) {
    if (section.kind != "chorus") continue;
    // Rounding comes before the division by 4: a start that works out at 31.9999 beats must give
    // bar 8, not bar 7.
    size_t first =
        static_cast<size_t>(std::lround((section.start - song.firstBeat) / song.BeatLength())) / 4;
    // Bars 2 to 7 are compared with bars 0 to 5, so each chorus of the test songs must last at
    // least eight bars.
    for (size_t k = 2; k < 8; ++k, ++compared) {
      EXPECT_EQ(bar(first + k), bar(first + k - 2)) << "bar " << first + k;
      // Two empty bars would also compare equal.
      EXPECT_FALSE(bar(first + k).empty());
    }
  }
  EXPECT_GT(compared, 0);
}

TEST_P(ChoreographerTest, ClassesWithoutSquatsNeverLowerTheHead) {
  SongFacts song = testing::Song(GetParam());
  for (std::uint64_t seed = 0; seed < 5; ++seed) {
    for (const PlacedCue& cue : Choreograph(song, {3, false, true}, {0, 1}, seed)) {
      MoveType type = cue.timed.move.moveType;
      EXPECT_TRUE(type != MoveType::Boxing_Squat && type != MoveType::Boxing_Dodge);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, ChoreographerTest, ::testing::Values("steady", "drive"));

TEST(SectionTier, WarmsUpAndCoolsDownOutsideChoruses) {
  ClassIntensity hard{3, true, false};
  SongSection verse{0, 10, "verse", 0.7};
  SongSection chorus{0, 10, "chorus", 1.0};
  SongSection quiet{0, 10, "break", 0.2};
  EXPECT_EQ(SectionTier(verse, hard, {0, 5}), 1);
  // The verse gets 2 in the middle of the class and 1 in the first and last of five songs, while
  // the chorus below keeps the full 3 even in the first song.
  EXPECT_EQ(SectionTier(verse, hard, {2, 5}), 2);
  EXPECT_EQ(SectionTier(verse, hard, {4, 5}), 1);
  EXPECT_EQ(SectionTier(chorus, hard, {0, 5}), 3);
  EXPECT_EQ(SectionTier(chorus, {1, true, false}, {2, 5}), 1);
  EXPECT_EQ(SectionTier(quiet, hard, {2, 5}), 0);
}

}  // namespace
}  // namespace builder

/*
 * Fills beat lists from tracker text and from bars, then adds energies from a second kind of text
 * line. Creating the list sets the beats and an average tempo, while the energy step needs beats
 * that already have trigger times, because it assigns values by time. Creating from bars also
 * writes back into the bars passed in, so both sides refer to the same beat numbers.
 */
#include "music/beats/beat_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace Zentri {
namespace {

TEST(BeatList, FromTrackerLinesEveryBeatTakesTheMedianTempo) {
  kordo::testing::LogCapture log;
  const std::vector<std::string> lines = {"0.50\t1", "1.00\t2", "garbage", "inf\t1",
                                          "1e20\t1", "1.60\t3", "2.10\t4", ""};
  BeatList list;
  list.CreateFromLines(lines);
  ASSERT_EQ(list._beats.size(), 4u);
  // The word, the infinite time and the huge time are logged as errors; the empty last line is
  // passed over silently.
  EXPECT_EQ(log.Count(platform::LogType::Error), 3);
  // Indices count accepted beats, so the sixth line becomes index 2.
  EXPECT_EQ(list._beats[2]._index, 2);
  EXPECT_EQ(list._beats[2]._beatInBar, 3);
  // The length runs to the next accepted beat: 1.60 - 1.00 = 0.6, whatever was rejected between.
  // The last beat has no successor and gets -1.
  EXPECT_FLOAT_EQ(list._beats[1]._beatLength, 0.6f);
  EXPECT_EQ(list._beats[3]._beatLength, -1);
  EXPECT_EQ(list._beats[0]._magnitude, -1);
  // Tempos 120, 100, 120 and -1 for the last: the upper median is 120.
  EXPECT_FLOAT_EQ(list.AverageBpm, 120);
  // The median replaces the tempo of every beat, including the 100 and the -1.
  for (const auto& beat : list._beats) EXPECT_FLOAT_EQ(beat._bpm, 120);

  BeatList none;
  none.CreateFromLines({});
  EXPECT_TRUE(none._beats.empty());
  EXPECT_EQ(none.AverageBpm, 120);
  EXPECT_TRUE(log.Contains("MadMom failure"));
}

TEST(BeatList, FromBarsFourBeatsEachAndTheBarsLearnTheirFirstBeat) {
  BarList bars;
  for (int i = 0; i < 3; ++i) {
    Bar bar;
    bar._startTime = 1 + 2.0f * static_cast<float>(i);
    bar._duration = 2;
    bars._bars.push_back(bar);
  }
  BeatList list;
  list.CreateFromBars(bars);
  ASSERT_EQ(list._beats.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_FLOAT_EQ(list._beats[i]._triggerTime, 1 + 0.5f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(list._beats[i]._beatLength, 0.5f);
    EXPECT_EQ(list._beats[i]._beatInBar, static_cast<int>(i % 4) + 1);
    EXPECT_FLOAT_EQ(list._beats[i]._bpm, 120);
  }
  // The third bar starts after two bars of four beats, hence 8.
  EXPECT_EQ(bars._bars[2]._beatIndex, 8);
  EXPECT_FLOAT_EQ(list.AverageBpm, 120);
}

TEST(BeatList, EnergyLinesGoToTheLastBeatStartedBeforeThem) {
  BeatList list;
  for (int i = 0; i < 4; ++i)
    list._beats.emplace_back(i, 1.0f + static_cast<float>(i), 9, 1, 60, 1, false);
  const std::vector<std::string> lines = {
      "f.wav,0.0,1",  "f.wav,1.5,2",  // before the second beat
      "f.wav,2.0,4",                  // exactly on the second beat
      "f.wav,2.9,8",
      "f.wav,5.0,16",  // reaches the last beat, then reading stops
      "f.wav,6.0,32",
  };
  list.UpdateEnergiesFromLines(lines);
  // The starting magnitude 9 is replaced by sums: 1 + 2 for the first beat, which also takes the
  // line before its start, then 4 + 8. A beat with no line gets 0.
  EXPECT_EQ(list._beats[0]._magnitude, 3);
  EXPECT_EQ(list._beats[1]._magnitude, 12);
  EXPECT_EQ(list._beats[2]._magnitude, 0);
  EXPECT_EQ(list._beats[3]._magnitude, 16);

  BeatList shortOfLines;
  for (int i = 0; i < 3; ++i)
    shortOfLines._beats.emplace_back(i, static_cast<float>(i), 9, 1, 60, 1, false);
  shortOfLines.UpdateEnergiesFromLines(std::vector<std::string>{"f,0.5,1"});
  EXPECT_EQ(shortOfLines._beats[0]._magnitude, 1);
  // The lines run out before this beat is reached, so it keeps its old magnitude.
  EXPECT_EQ(shortOfLines._beats[2]._magnitude, 9);
}

}  // namespace
}  // namespace Zentri

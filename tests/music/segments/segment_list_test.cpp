#include "music/segments/segment_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/records/json.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

/// `count` bars of 2 s, four beats each, with the given bar energies (0 for the rest).
struct Track {
  BarList bars;
  std::vector<BeatInfo> beats;

  Track(int count, std::vector<float> energies) {
    energies.resize(static_cast<std::size_t>(count), 0);
    for (int b = 0; b < count; ++b) {
      Bar bar;
      bar._startTime = 2.0f * static_cast<float>(b);
      bar._duration = 2;
      bar._beatIndex = 4 * b;
      bar._avgEnergy = energies[static_cast<std::size_t>(b)];
      bars._bars.push_back(bar);
      for (int i = 0; i < 4; ++i) {
        beats.emplace_back(4 * b + i, bar._startTime + 0.5f * static_cast<float>(i), bar._avgEnergy,
                           0.5f, 120, i + 1, false);
      }
    }
  }
};

/// A segmenter line as the CSV writer gives it: file, start, duration, value, label.
std::string Line(float start, float duration) {
  return "\"song.wav\"," + std::to_string(start) + "," + std::to_string(duration) + ",1,\"A\"";
}

TEST(SegmentList, NeighbourDeltaFavoursTheStrongestChangeNearTheCentre) {
  const Track track(8, {1, 1, 1, 1, 5, 5, 5, 5});
  EXPECT_EQ(FindLargestNeighbourEnergyDelta(track.bars, 3, 2), 1);  // bar 4 jumps
  EXPECT_EQ(FindLargestNeighbourEnergyDelta(track.bars, 5, 2), -1);
  // Near the start, the first bar's missing predecessor always wins.
  EXPECT_EQ(FindLargestNeighbourEnergyDelta(track.bars, 1, 2), -1);
  EXPECT_EQ(FindLargestNeighbourEnergyDelta(track.bars, 0, 2), 0);
  // At the end, the bar past the list is just as far from the last one.
  EXPECT_EQ(FindLargestNeighbourEnergyDelta(track.bars, 7, 2), 1);
}

TEST(SegmentList, SegmentsMoveOntoTheEnergyChangeAndDuplicatesGo) {
  const Track track(12, {1, 1, 1, 1, 6, 6, 6, 6, 2, 2, 2, 2});
  const std::vector<std::string> lines = {Line(0.3f, 7), Line(6.2f, 10), Line(7.5f, 2),
                                          Line(16.1f, 8)};
  const SegmentList list(lines, track.beats, track.bars);
  ASSERT_EQ(list._segments.size(), 3u);
  EXPECT_EQ(list._segments[0]._startBeatIndex, 0);
  // The segmenter says 6.2 s (bar 3); the energy jumps at bar 4. The one at 7.5 s lands there too.
  EXPECT_EQ(list._segments[1]._startBeatIndex, 16);
  EXPECT_FLOAT_EQ(list._segments[1]._startTime, 6.2f);
  EXPECT_EQ(list._segments[2]._startBeatIndex, 32);
  EXPECT_EQ(list._segments[0]._numBeats, 16);
  EXPECT_EQ(list._segments[1]._numBeats, 16);
  EXPECT_EQ(list._segments[2]._numBeats, 16);
  EXPECT_FLOAT_EQ(list._segments[1]._averageEnergy, 6);
  EXPECT_FLOAT_EQ(list._segments[2]._averageEnergy, 2);
}

TEST(SegmentList, LevelsFollowTheShareTable) {
  // 100 beats in segments of 5, 30, 30 and 35 beats, rising in energy.
  std::vector<BeatInfo> beats;
  for (int i = 0; i < 100; ++i)
    beats.emplace_back(i, 0, static_cast<float>(i), 0.5f, 120, 1, false);
  std::vector<Segment> segments(4);
  const int starts[] = {0, 5, 35, 65};
  const int counts[] = {5, 30, 30, 35};
  for (int i = 0; i < 4; ++i) {
    segments[static_cast<std::size_t>(i)]._startBeatIndex = starts[i];
    segments[static_cast<std::size_t>(i)]._numBeats = counts[i];
  }
  CalculateSegmentEnergies(segments, beats);
  using L = Segment::EnergyLevel;
  const L expected[] = {L::UltraLow, L::UltraLow, L::Low, L::Low};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(segments[static_cast<std::size_t>(i)]._energyLevel, expected[i]) << i;
  EXPECT_FLOAT_EQ(segments[0]._averageEnergy, 2);

  // Shuffled energies: the quietest segment is classed first wherever it lies.
  std::vector<BeatInfo> flat(40, BeatInfo(0, 0, 1, 0.5f, 120, 1, false));
  for (int i = 0; i < 4; ++i) flat[static_cast<std::size_t>(i)]._magnitude = 9;
  std::vector<Segment> pair(2);
  pair[0]._numBeats = 4;
  pair[1]._startBeatIndex = 4;
  pair[1]._numBeats = 36;
  CalculateSegmentEnergies(pair, flat);
  EXPECT_EQ(pair[1]._energyLevel, L::UltraLow);
  EXPECT_EQ(pair[0]._energyLevel, L::Low);
}

TEST(SegmentList, ShortLinesAreLoggedAndUnreadableOnesSkipped) {
  kordo::testing::LogCapture log;
  const Track track(4, {});
  const std::vector<std::string> lines = {"0.0,8.0,1,A", "4.0,2.0", "\"f\",x,2,1,A"};
  const SegmentList list(lines, track.beats, track.bars);
  ASSERT_EQ(list._segments.size(), 1u);
  EXPECT_EQ(list._segments[0]._length, 8);
  EXPECT_EQ(list._segments[0]._numBeats, 16);
  EXPECT_EQ(log.Count(platform::LogType::Error), 3);
  EXPECT_TRUE(log.Contains("Not enough entries in line 4.0,2.0"));

  const SegmentList noBars(std::vector<std::string>{Line(0, 8)}, track.beats, BarList());
  EXPECT_TRUE(noBars._segments.empty());
}

TEST(SegmentList, TextAndStoredForm) {
  Segment segment(12.5f, 30);
  segment._averageEnergy = 0.25f;
  segment._energyLevel = Segment::EnergyLevel::Medium;
  EXPECT_EQ(segment.ToString(), "Segment:[ 12.50 Start][  0.25 Energy][Medium Range]");
  EXPECT_EQ(engine::ToJson(segment),
            R"({"_startTime":12.5,"_startBeatIndex":0,"_length":30.0,"_numBeats":0,)"
            R"("_averageEnergy":0.25,"_index":0,"_energyLevel":2})");
}

}  // namespace
}  // namespace Zentri

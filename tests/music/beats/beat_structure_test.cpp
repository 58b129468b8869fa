/*
 * Runs whole song analyses against scripted tools, then checks the stored form and the simpler
 * beat structures. A structure's Build asks a runner for lines, and the callback it hands over
 * continues with the next step until the completion event or an error ends the run. The scripted
 * runner answers inside the call, so results can be checked as soon as Build returns. Replies must
 * be queued before Build, one for each request expected. The last tests cover the base class over
 * a fixed list of beats and a structure that makes beats on demand.
 */
#include "music/beats/beat_structure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/records/json.h"
#include "music/beats/beat_structure_madmom.h"
#include "music/beats/beat_structure_vamp.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

/// Beats on a steady grid, as the downbeat tracker writes them.
std::vector<std::string> TrackerLines(int beats, float spacing, float start = 0) {
  std::vector<std::string> lines;
  for (int i = 0; i < beats; ++i) {
    // Positions cycle through 1 to 4, so every fourth beat opens a bar.
    lines.push_back(std::to_string(start + spacing * static_cast<float>(i)) + "\t" +
                    std::to_string(i % 4 + 1));
  }
  return lines;
}

/// An energy value every 0.25 s: quiet for the first half of the song, loud after.
std::vector<std::string> EnergyLines(float length) {
  std::vector<std::string> lines;
  // Steps of 0.25 are exact in float, so the times do not drift; a length of 32 gives 128 lines.
  for (float t = 0; t < length; t += 0.25f) {
    lines.push_back("\"song.wav\"," + std::to_string(t) + "," + (t < length / 2 ? "0.1" : "0.9"));
  }
  return lines;
}

/// Stands in for a runner: hands back its scripted reply at once and notes what it was asked.
class ScriptedRunner : public BeatTrackerRunner, public VampRunner {
 public:
  // An empty error means success and the lines are delivered; otherwise the error is delivered and
  // the lines are ignored.
  struct Reply {
    std::vector<std::string> lines;
    std::string error;
  };
  std::deque<Reply> replies;
  std::vector<std::string> asked;
  std::vector<ProgressRange> ranges;

  void Apply(const SongToAnalyse& song, ProgressRange progress, ToolDone onDone,
             ToolFailed onError) override {
    Answer(song.filePath.string(), progress, onDone, onError);
  }
  void Apply(std::string_view pluginId, const std::filesystem::path& musicFile,
             ProgressRange progress, ToolDone onDone, ToolFailed onError) override {
    Answer(std::string(pluginId) + " " + musicFile.string(), progress, onDone, onError);
  }

 private:
  void Answer(std::string what, ProgressRange progress, const ToolDone& onDone,
              const ToolFailed& onError) {
    asked.push_back(std::move(what));
    ranges.push_back(progress);
    // A fatal assertion leaves just this function, so with no reply queued neither callback runs
    // and the test is marked as failed.
    ASSERT_FALSE(replies.empty()) << "no reply scripted for " << asked.back();
    // The reply is copied because removing the front element would leave a reference dangling
    // while the callback still reads its lines.
    const auto reply = replies.front();
    replies.pop_front();
    if (reply.error.empty()) {
      onDone(reply.lines);
    } else {
      onError(reply.error);
    }
  }
};

// Bundles the runners, the recorded outcomes and the structure under test. Members are built in
// declaration order, so the runners and the error list exist before the structure that refers to
// them and outlive it. The callbacks capture this object's address, so it has to stay where it was
// created.
struct Analysis {
  ScriptedRunner tracker, energies, segments;
  std::vector<std::string> errors;
  int completions = 0;
  BeatStructureMadmom structure;

  explicit Analysis(float songLength)
      : structure({"song.wav", "My Song.mp3", songLength}, tracker, segments, energies,
                  [this](const std::string& message) { errors.push_back(message); }) {
    structure._buildCompleteEvent.Add([this] { ++completions; });
  }
};

TEST(BeatStructureMadmom, BuildsBeatsBarsEnergiesAndSegmentsFromTheToolLines) {
  kordo::testing::LogCapture log;
  Analysis a(32);
  a.tracker.replies.push_back({TrackerLines(64, 0.5f), ""});
  a.energies.replies.push_back({EnergyLines(32), ""});
  a.segments.replies.push_back(
      {{"\"song.wav\",0.0,16.0,1,\"A\"", "\"song.wav\",15.0,17.0,2,\"B\""}, ""});
  a.structure.Build();

  ASSERT_TRUE(a.errors.empty()) << a.errors[0];
  EXPECT_TRUE(a.structure.IsBuilt());
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(a.energies.asked,
            (std::vector<std::string>{"vamp:bbc-vamp-plugins:bbc-energy song.wav"}));
  EXPECT_EQ(a.segments.asked,
            (std::vector<std::string>{"vamp:qm-vamp-plugins:qm-segmenter song.wav"}));
  EXPECT_EQ(a.tracker.ranges[0].to, 0.7f);
  EXPECT_EQ(a.segments.ranges[0].from, 0.85f);

  EXPECT_FLOAT_EQ(a.structure.AverageBpm, 120);
  // 64 beats make 16 bars of four, each 2 s long.
  ASSERT_EQ(a.structure._barList._bars.size(), 16u);
  ASSERT_EQ(a.structure.Beats().size(), 64u);
  // The segmenter's second start, 15 s, moves to the bar where the music gets loud.
  const auto& segmentList = a.structure._segmentList._segments;
  ASSERT_EQ(segmentList.size(), 2u);
  // The loud half starts at 16 s, which is bar 8 and therefore beat 8 * 4 = 32.
  EXPECT_EQ(segmentList[1]._startBeatIndex, 32);
  EXPECT_EQ(segmentList[0]._energyLevel, Segment::EnergyLevel::UltraLow);
  // Levels follow the order of the segments by energy and their share of the beats, not fixed
  // thresholds, so the loud half is still classed as Low.
  EXPECT_EQ(segmentList[1]._energyLevel, Segment::EnergyLevel::Low);
  // Beat 40 lasts from 20.0 to 20.5 s and collects the two energy lines at 20.0 and 20.25.
  EXPECT_FLOAT_EQ(a.structure.Beats()[40]._magnitude, 0.9f * 2);
  EXPECT_EQ(a.structure.Beats()[31]._segment->_startBeatIndex, 0);
  EXPECT_EQ(a.structure.Beats()[32]._segment->_startBeatIndex, 32);
  // The segment keeps the start time the segmenter gave, although its first beat moved to 16 s.
  EXPECT_TRUE(log.Contains("Segment:[ 15.00 Start]"));
}

TEST(BeatStructureMadmom, ATempoOutsideTheComfortableRangeIsHalvedOrDoubled) {
  // A spacing of 0.3 s is 200 bpm and is halved to 100; 0.75 s is 80 bpm and is doubled to 160;
  // 0.5 s is 120 bpm and stays.
  const struct {
    float beatSpacing;
    float bpm;
  } cases[] = {{0.3f, 100}, {0.75f, 160}, {0.5f, 120}};
  for (const auto& c : cases) {
    Analysis a(c.beatSpacing * 64);
    a.tracker.replies.push_back({TrackerLines(64, c.beatSpacing), ""});
    // A reply with no energy lines does not stop the build.
    a.energies.replies.push_back({{}, ""});
    a.segments.replies.push_back({{"\"song.wav\",0.0,10.0,1,\"A\""}, ""});
    a.structure.Build();
    EXPECT_TRUE(a.structure.IsBuilt()) << c.beatSpacing;
    EXPECT_NEAR(a.structure.AverageBpm, c.bpm, 0.01) << c.beatSpacing;
  }
}

TEST(BeatStructureMadmom, FailuresEndInTheErrorCallbackAndLeaveItUnbuilt) {
  kordo::testing::LogCapture log;
  // Without a beat at position 1 no bar is ever opened.
  const std::vector<std::string> noFirstBeats = {"0.5\t2", "1.0\t3", "1.5\t4", "2.0\t2"};
  // Here each beat opens a bar that never sees its fourth beat, so the bars have no length and
  // none remain.
  const std::vector<std::string> onlyFirstBeats = {"0.5\t1", "1.0\t1", "1.5\t1", "2.0\t1"};
  const struct {
    const char* what;
    // A tool left without replies must not be asked: a request to it would fail in the scripted
    // runner. This shows that the build stops at the failing step.
    std::vector<ScriptedRunner::Reply> tracker, energies, segments;
    const char* error;
  } cases[] = {
      {"no beats", {{{}, ""}}, {}, {}, "no beats"},
      {"no bars", {{noFirstBeats, ""}}, {}, {}, "no bars"},
      {"bars of no length", {{onlyFirstBeats, ""}}, {}, {}, "no bars"},
      {"tracker failed", {{{}, "The tracker could not start"}}, {}, {}, "could not start"},
      {"no segments", {{TrackerLines(32, 0.5f), ""}}, {{{}, ""}}, {{{"1,2"}, ""}}, "no segments"},
      {"segmenter failed",
       {{TrackerLines(32, 0.5f), ""}},
       {{{}, ""}},
       {{{}, "crashed"}},
       "crashed"},
  };
  for (const auto& c : cases) {
    Analysis a(16);
    a.tracker.replies.assign(c.tracker.begin(), c.tracker.end());
    a.energies.replies.assign(c.energies.begin(), c.energies.end());
    a.segments.replies.assign(c.segments.begin(), c.segments.end());
    a.structure.Build();
    // Exactly one error is required, which also makes reading the first element valid.
    ASSERT_EQ(a.errors.size(), 1u) << c.what;
    EXPECT_NE(a.errors[0].find(c.error), std::string::npos) << c.what << ": " << a.errors[0];
    EXPECT_FALSE(a.structure.IsBuilt()) << c.what;
    EXPECT_EQ(a.completions, 0) << c.what;
  }
}

TEST(BeatStructureMadmom, StoredFormKeepsKeysInOrderAndReadsBack) {
  Analysis a(16);
  a.tracker.replies.push_back({TrackerLines(32, 0.5f), ""});
  a.energies.replies.push_back({EnergyLines(16), ""});
  a.segments.replies.push_back({{"\"song.wav\",0.0,16.0,1,\"A\""}, ""});
  a.structure.Build();
  ASSERT_TRUE(a.structure.IsBuilt());

  const auto text = engine::ToJson(a.structure);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(
      text.rfind(R"({"_buildCompleteEvent":{},"_isBuilt":true,"_barList":{"_bars":[{"_avgEnergy":)",
                 0),
      0u)
      << text.substr(0, 120);
  const char* keys[] = {
      "\"_segmentList\":{\"_segments\":[{\"_startTime\":0.0,\"_startBeatIndex\":0,",
      "\"_dataVersion\":3,\"_beatList\":{\"_beats\":[{\"_index\":0,\"_beatInBar\":1,",
      "\"_isLastBeat\":false,\"_segment\":{\"_startTime\":0.0,", "\"AverageBpm\":120.0}}"};
  // Each fragment is looked for on its own, so the order of keys is checked within a fragment but
  // not between fragments.
  for (const auto* key : keys) EXPECT_NE(text.find(key), std::string::npos) << key;

  BeatStructureMadmom read;
  ASSERT_TRUE(engine::FromJson(text, read));
  EXPECT_TRUE(read.IsBuilt());
  // The average on the structure itself is not restored and stays 0, while the one inside the beat
  // list comes back as 120.
  EXPECT_EQ(read.AverageBpm, 0);
  EXPECT_EQ(read._beatList.AverageBpm, 120);
  ASSERT_EQ(read.Beats().size(), 32u);
  EXPECT_EQ(read.Beats()[5]._triggerTime, a.structure.Beats()[5]._triggerTime);
  ASSERT_TRUE(read.Beats()[31]._segment);
  EXPECT_EQ(read.Beats()[31]._segment->_numBeats, 32);
  EXPECT_EQ(read._barList._bars.size(), 8u);
  // Writing the restored structure gives identical text, so nothing that is stored changes on the
  // way through.
  EXPECT_EQ(engine::ToJson(read), text);

  // Another writer's beat without a segment reads as one with none; written, it gets zeros.
  BeatStructureMadmom bare;
  ASSERT_TRUE(
      engine::FromJson(R"({"_beatList":{"_beats":[{"_index":0,"_triggerTime":1.5}]}})", bare));
  ASSERT_EQ(bare.Beats().size(), 1u);
  EXPECT_FALSE(bare.Beats()[0]._segment);
  // A field absent from the text keeps its default, which for the beat length is -1.
  EXPECT_EQ(bare.Beats()[0]._beatLength, -1);
  EXPECT_NE(engine::ToJson(bare).find(
                R"("_segment":{"_startTime":0.0,"_startBeatIndex":0,"_length":0.0)"),
            std::string::npos);

  kordo::testing::LogCapture log;
  std::vector<std::string> errors;
  // The restored structure was made without runners. Build then logs one error and must not raise
  // the completion event, which this handler would turn into a failure.
  read._buildCompleteEvent.Add([] { FAIL() << "a stored structure is not rebuilt"; });
  read.Build();
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

TEST(BeatStructureVamp, BeatsCarryTheNumberOfTheirSegment) {
  ScriptedRunner beats, segments;
  beats.replies.push_back({{"f,0.5", "f,1.0", "f,1.5", "f,2.0", "f,2.5", "f,3.0"}, ""});
  segments.replies.push_back({{"f,0.0,1.2,1", "f,1.2,0.5,2", "f,1.7,9,3"}, ""});
  BeatStructureVamp structure("music/track.wav", beats, segments);
  // Starts as true so that the later check for false also fails if the event is never raised.
  bool builtWhenRaised = true;
  structure._buildCompleteEvent.Add([&] { builtWhenRaised = structure.IsBuilt(); });
  structure.Build();

  EXPECT_EQ(beats.asked,
            (std::vector<std::string>{"vamp:qm-vamp-plugins:qm-tempotracker music/track.wav"}));
  EXPECT_TRUE(structure.IsBuilt());
  // This structure raises the event before it sets its built flag, so a handler cannot rely on
  // IsBuilt.
  EXPECT_FALSE(builtWhenRaised);
  ASSERT_EQ(structure.Beats().size(), 6u);
  // Segments are numbered from 0 and cover 0 to 1.2, 1.2 to 1.7 and 1.7 to 10.7 s. The beat at 1.5
  // falls in number 1 and those at 2.0 and 2.5 in number 2. The final beat gets -1 although 3.0
  // lies inside the third.
  const float magnitudes[] = {0, 0, 1, 2, 2, -1};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(structure.Beats()[static_cast<std::size_t>(i)]._magnitude, magnitudes[i]) << i;
  // Five beats at 120 bpm and the last counting with -1.
  EXPECT_FLOAT_EQ(structure.AverageBpm, (5 * 120 - 1) / 6.0f);

  kordo::testing::LogCapture log;
  // The second runner has no reply, so a request for segments after the failed beat step would
  // fail the test.
  ScriptedRunner broken, unused;
  broken.replies.push_back({{}, "plugin missing"});
  BeatStructureVamp failed("x.wav", broken, unused);
  failed.Build();
  EXPECT_FALSE(failed.IsBuilt());
  EXPECT_TRUE(log.Contains("plugin missing"));
}

// The base's own work, over a plain list of beats at 120 beats a minute from 0.25 s.
class ListedBeats : public BeatStructureBase {
 public:
  ListedBeats() {
    for (int k = 0; k < 5; ++k)
      beats.emplace_back(k, 0.25f + 0.5f * static_cast<float>(k), -1.0f, 0.5f, 120.0f, -1, k == 4);
    // The average is taken from the beats, so they have to be filled in first.
    AverageBpm = CalcAverageBpm();
  }
  std::span<const BeatInfo> Beats() const override { return beats; }
  void Build() override { OnBuildComplete(); }
  std::vector<BeatInfo> beats;
};

TEST(BeatStructureBase, FindsABeatInAnIntervalAndWritesEveryBeat) {
  ListedBeats structure;
  EXPECT_EQ(structure.AverageBpm, 120);
  EXPECT_FALSE(structure.IsBuilt());
  int raised = 0;
  structure._buildCompleteEvent.Add([&] { ++raised; });
  structure.Build();
  EXPECT_TRUE(structure.IsBuilt());
  EXPECT_EQ(raised, 1);

  // The first beat at or after the start and before the end.
  EXPECT_EQ(structure.GetBeatInInterval(0.75f, 1.25f)->_index, 1);
  // Beats lie at 1.25 and 1.75, so this interval falls between two of them and the result is
  // empty.
  EXPECT_FALSE(structure.GetBeatInInterval(1.3f, 1.7f));
  EXPECT_NE(structure.ToString().find("  4 [  2.25 s][   120 bpm][ -1.00 magnitude]\n"),
            std::string::npos);
}

TEST(BeatStructureSurvival, BeatsAreMadeWhenAnIntervalCrossesOne) {
  // Beats lie at 0.1 + k * 0.5 s and none are stored, so the structure counts as built from the
  // start.
  BeatStructureSurvival structure(120, 0.1f);
  EXPECT_TRUE(structure.IsBuilt());
  EXPECT_TRUE(structure.Beats().empty());
  const auto beat = structure.GetBeatInInterval(0.5f, 0.65f);
  ASSERT_TRUE(beat);
  EXPECT_EQ(beat->_index, 1);
  EXPECT_FLOAT_EQ(beat->_triggerTime, 0.6f);
  EXPECT_EQ(beat->_beatInBar, 0);
  EXPECT_EQ(beat->_magnitude, 1);
  // The next beat is at 1.1 s, past the end of the interval.
  EXPECT_FALSE(structure.GetBeatInInterval(0.65f, 1.0f));

  structure.SetBpm(60);
  EXPECT_EQ(structure.beatInterval, 1);
  // The offset of 0.1 survives the tempo change: with an interval of 1 s the beat with k = 2 is at
  // 2.1 s.
  EXPECT_FLOAT_EQ(structure.GetBeatInInterval(2.0f, 2.2f)->_triggerTime, 2.1f);
}

}  // namespace
}  // namespace Zentri

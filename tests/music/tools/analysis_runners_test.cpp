/*
 * Runs the beat tracker and the Vamp host as child processes and checks the lines or the error
 * text they hand back. The fixtures start a run, step the world until one of its two callbacks has
 * filled an Answer, and return that answer for the test to judge. Shell scripts in the temporary
 * folder take the place of the tools where a test needs a certain exit code, delay or missing
 * result. The last test covers runners on an inactive object, which have to answer inside the call
 * because no frame follows it.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include <optional>
#include <string>
#include <vector>

#include "music/beats/beat_structure_madmom.h"
#include "music/tools/audio_tools_fixture.h"
#include "music/tools/tool_run.h"

namespace kordo::testing {
namespace {

using Zentri::MadmomProcess;
using Zentri::SongToAnalyse;
using Zentri::ToolLines;
using Zentri::VampProcess;

/// What a run handed back: lines or a failure.
struct Answer {
  // Set by the success callback alone, so its presence means success; even an empty list of lines
  // ends the wait.
  std::optional<ToolLines> lines;
  std::optional<std::string> error;
  bool Done() const { return lines || error; }
};

class Tracker : public AudioTools {
 protected:
  // The base class is built first, so `tools` and the path of the tracker program are already in
  // place when this component is added.
  MadmomProcess& tracker = tools.AddComponent<MadmomProcess>();

  // The callbacks write into the local answer while StepUntil runs frames. A timeout there records
  // a test failure but still returns here, so the answer can come back with neither member set;
  // callers therefore read the error with value_or.
  Answer Track(const std::filesystem::path& song) {
    Answer answer;
    // The pair {0, 0.7f} is the part of the progress this run may fill, which the progress test
    // relies on for its first and last values.
    tracker.Apply(
        SongToAnalyse{
            .filePath = song, .sourceFileName = song.filename().string(), .lengthSeconds = 0},
        {0, 0.7f}, [&answer](const ToolLines& lines) { answer.lines = lines; },
        [&answer](const std::string& error) { answer.error = error; });
    StepUntil([&answer] { return answer.Done(); });
    return answer;
  }
};

// The name starts with a dash and holds spaces and quotes, so it must reach the tool as one plain
// argument and must not be taken for an option.
TEST_F(Tracker, FindsTheBeatsAndBarsOfAMetronomeWhateverItsName) {
  const auto song = MakeClicks("-click track \"120\".wav", 12);
  const auto answer = Track(song);
  ASSERT_TRUE(answer.lines) << answer.error.value_or("");
  // 24 beats at 0.5 s, each with its place in the bar; the accented ones are the first.
  ASSERT_GE(answer.lines->size(), 22u);
  // Twelve seconds hold six bars of 2 s; asking for five leaves room for one missed at an edge.
  int downbeats = 0;
  for (const auto& line : *answer.lines) {
    // A line is the time, a tab and the place in the bar.
    const double time = std::stod(line.substr(0, line.find('\t')));
    const int place = std::stoi(line.substr(line.find('\t') + 1));
    // Measures the distance to the nearest half second: 3.02 / 0.5 = 6.04 rounds to 6, which is
    // 3.0 s, so the beat is 0.02 off and passes.
    EXPECT_NEAR(time - 0.5 * std::round(time / 0.5), 0.0, 0.03) << line;
    if (place == 1) {
      ++downbeats;
      EXPECT_NEAR(time - 2 * std::round(time / 2), 0.0, 0.03) << line;
    }
  }
  EXPECT_GE(downbeats, 5);
  // The result file is read and gone.
  EXPECT_FALSE(platform::Exists(MadmomProcess::ResultPath(song)));
}

// The exit code alone does not decide: a tool that exits with 1 but wrote lines succeeds, one that
// exits with 0 and wrote nothing fails, and one ended by a signal fails even though its file holds
// a line.
TEST_F(Tracker, ExitCodesAndMissingLinesDecideTheOutcome) {
  struct Case {
    std::string name, script;
    bool succeeds;
  };
  // $6 is the result file of "--beats_per_bar 4 single SONG -o RESULT -j 1".
  const std::vector<Case> cases = {
      {"complains", "printf '0.5\\t1\\n1.0\\t2\\n' > \"$6\"; exit 1", true},
      {"killed", "printf '0.5\\t1\\n' > \"$6\"; kill -9 $$", false},
      {"silent", "exit 0", false},
  };
  const auto song = MakeSound("song.wav", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tracker.processPath = Script(c.name, c.script);
    const auto answer = Track(song);
    EXPECT_EQ(answer.lines.has_value(), c.succeeds);
    if (!c.succeeds) EXPECT_EQ(answer.error.value_or(""), "Process error");
    // A tool that ran and failed is no missing tool.
    EXPECT_EQ(tracker.MissingToolSetting(), "");
  }
  // Nothing exists at this path, so the process cannot start. The error text is the same as for a
  // failed run, and only MissingToolSetting tells the two apart.
  tracker.processPath = (folders.temp / "no-such-tracker").string();
  EXPECT_EQ(Track(song).error.value_or(""), "Process error");
  EXPECT_EQ(tracker.MissingToolSetting(), Zentri::kBeatTrackerSetting);
}

// The 0.4 s sleep spans several frames, which gives the runner time to report values between the
// two ends of its range.
TEST_F(Tracker, ItsShareOfTheProgressMovesWhileItRunsAndReachesItsEndOnlyWhenDone) {
  // $6 is the result file; the tool takes a while, as a long song does.
  tracker.processPath = Script("slow", "sleep 0.4; printf '0.5\\t1\\n' > \"$6\"");
  std::vector<float> shown;
  tracker.onProgress = [&shown](float value) { shown.push_back(value); };
  ASSERT_TRUE(Track(MakeSound("song.wav", 1)).lines);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), 0);
  EXPECT_FLOAT_EQ(shown.back(), 0.7f);
  // Sorted allows repeats, so the progress may stand still for a frame but may never go back.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](float v) { return v > 0 && v < 0.7f; }));

  // However long the run, the estimate moves on and stays short of the end.
  using Zentri::AudioTools::EstimatedShare;
  // The first argument is the time gone by and the second the time expected, so 2 of 2 is a run
  // that has just used up its estimate and already shows more than 0.8.
  EXPECT_EQ(EstimatedShare(0, 2), 0);
  EXPECT_GT(EstimatedShare(2, 2), 0.8f);
  EXPECT_GT(EstimatedShare(8, 2), EstimatedShare(4, 2));
  // Even at 500 times the expected time the float result must not round up to 1, because the end
  // is kept for a finished run.
  EXPECT_LT(EstimatedShare(1000, 2), 1);
  // An expected time of zero must still give a usable number, although a plain quotient would
  // divide by it.
  EXPECT_GT(EstimatedShare(1, 0), 0.5f) << "a run expected to be instant still shows its wait";
}

// Three different inputs have to end in the same error: a valid WAV of pure silence, a text with a
// WAV name, and a file of zero bytes.
TEST_F(Tracker, SongsWithoutARhythmFail) {
  const auto text = folders.temp / "letter.wav";
  DataFolders::Write(text, "Dear diary");
  const auto empty = folders.temp / "empty.wav";
  DataFolders::Write(empty, "");
  for (const auto& song : {MakeSound("quiet.wav", 6, "0"), text, empty}) {
    EXPECT_EQ(Track(song).error.value_or(""), "Process error") << song;
  }
}

// At 120 beats a minute 20 s hold 40 beats, and four beats to a bar make the 10 bars expected
// below.
TEST_F(Tracker, TheStandInsBuildTheBeatStructureOfASong) {
  // Segments and energies get a runner each, on objects of their own, so one analysis does not
  // share its run state with the other.
  auto& energies = world.CreateObject("Energies").AddComponent<VampProcess>();
  auto& segments = world.CreateObject("Segments").AddComponent<VampProcess>();
  const auto song = MakeClicks("clicks.wav", 20);
  std::string error;
  Zentri::BeatStructureMadmom structure(
      SongToAnalyse{.filePath = song, .sourceFileName = "clicks.wav", .lengthSeconds = 20}, tracker,
      segments, energies, [&error](const std::string& e) { error = e; });
  structure.Build();
  // Waiting for the error as well ends the test early with its text, instead of running into the
  // time limit.
  StepUntil([&] { return structure.IsBuilt() || !error.empty(); });
  ASSERT_TRUE(structure.IsBuilt()) << error;
  EXPECT_NEAR(structure.AverageBpm, 120, 1);
  EXPECT_EQ(structure._barList._bars.size(), 10u);
  EXPECT_FALSE(structure._segmentList._segments.empty());
  // Every beat heard the clicks' energy.
  for (const auto& beat : structure._beatList._beats)
    EXPECT_GT(beat._magnitude, 0) << beat.ToString();
}

class Vamp : public AudioTools {
 protected:
  VampProcess& host = tools.AddComponent<VampProcess>();
  // Collects the values of every Run in a test and is not cleared between them, so an exact
  // comparison holds only after the first run.
  std::vector<float> progress;

  Answer Run(std::string_view plugin, const std::filesystem::path& song) {
    Answer answer;
    host.onProgress = [this](float value) { progress.push_back(value); };
    host.Apply(
        plugin, song, {0.7f, 0.85f}, [&answer](const ToolLines& lines) { answer.lines = lines; },
        [&answer](const std::string& error) { answer.error = error; });
    StepUntil([&answer] { return answer.Done(); });
    return answer;
  }
};

// The comma in the song's name can add fields to a line of CSV, so the segment columns are counted
// from the end of the line.
TEST_F(Vamp, EachPluginWritesTheColumnsItsReadersTake) {
  const auto song = MakeClicks("clicks, with a comma.wav", 20);
  const auto energy = Run(Zentri::kEnergyPlugin, song);
  ASSERT_TRUE(energy.lines) << energy.error.value_or("");
  // One line per 1024 samples: 20 * 44100 / 1024 is about 861.3, so 860 to 863 lines pass.
  EXPECT_NEAR(double(energy.lines->size()), 20 * 44100 / 1024.0, 2);
  EXPECT_EQ(progress, (std::vector<float>{0.7f, 0.85f}));

  const auto segments = Run(Zentri::kSegmenterPlugin, song);
  ASSERT_TRUE(segments.lines) << segments.error.value_or("");
  ASSERT_FALSE(segments.lines->empty());
  // start, length, type, label as the last four fields; together they cover the song.
  double covered = 0;
  for (const auto& line : *segments.lines) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    ASSERT_GE(fields.size(), 4u) << line;
    // Each start must equal the sum of the lengths before it, which rules out gaps and overlaps
    // between segments.
    EXPECT_NEAR(std::stod(fields[fields.size() - 4]), covered, 1e-3) << line;
    covered += std::stod(fields[fields.size() - 3]);
  }
  EXPECT_NEAR(covered, 20, 0.1);

  const auto beats = Run(Zentri::kTempoTrackerPlugin, song);
  ASSERT_TRUE(beats.lines) << beats.error.value_or("");
  EXPECT_NEAR(double(beats.lines->size()), 40, 2);
}

// The steps share one host, so their order matters: the setting reported for the missing program
// must be gone again once a later run has started its tool.
TEST_F(Vamp, AToolThatFailsOrWritesNoFileIsAnError) {
  const auto song = MakeSound("song.wav", 1);
  const auto expected = Zentri::AnalysisErrorText();
  // Here the real host runs, with a plugin name it cannot find.
  EXPECT_EQ(Run("vamp:nobody:nothing", song).error.value_or(""), expected);
  // $8 is the result file of " -d PLUGIN SONG -w csv --csv-force --csv-one-file RESULT".
  host.vampToolPath = Script("quiet", "exit 0");
  EXPECT_EQ(Run(Zentri::kEnergyPlugin, song).error.value_or(""), expected);
  // The script writes a valid line before it is killed, so the signal alone has to make this an
  // error.
  host.vampToolPath = Script("killed", "echo ',0,1' > \"$8\"; kill -9 $$");
  EXPECT_EQ(Run(Zentri::kEnergyPlugin, song).error.value_or(""), expected);
  EXPECT_EQ(host.MissingToolSetting(), "");
  host.vampToolPath = (folders.temp / "no-such-host").string();
  EXPECT_EQ(Run(Zentri::kEnergyPlugin, song).error.value_or(""), expected);
  EXPECT_EQ(host.MissingToolSetting(), Zentri::kVampHostSetting);
  host.vampToolPath = Script("writes", "echo ',0.5,1' > \"$8\"");
  EXPECT_EQ(Run(Zentri::kEnergyPlugin, song).lines, (ToolLines{",0.5,1"}));
  EXPECT_EQ(host.MissingToolSetting(), "");
}

TEST_F(Vamp, DestroyingTheRunnerEndsItsTool) {
  const auto pidFile = folders.temp / "pid";
  // With exec the sleep takes over the shell's process, so the id written to the file is the id of
  // the running tool.
  host.vampToolPath = Script("sleeper", "echo $$ > " + pidFile.string() + "; exec sleep 60");
  bool called = false;
  host.Apply(
      Zentri::kEnergyPlugin, MakeSound("song.wav", 1), {},
      [&called](const ToolLines&) { called = true; },
      [&called](const std::string&) { called = true; });
  // The virtual clock waits for running tools, so these frames leave it where it is.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the newline and not just for the file, since a half-written number would parse as
  // the wrong process id.
  while (DataFolders::Read(pidFile).find('\n') == std::string::npos) {
    ASSERT_LT(std::chrono::steady_clock::now(), until);
    world.Frame();
  }
  const int pid = std::stoi(DataFolders::Read(pidFile));
  EXPECT_FALSE(host.isProcessComplete);
  world.Destroy(tools);
  world.Frame();
  // Ended and reaped: nothing of that id is left, and nobody was told of a result.
  EXPECT_NE(::kill(pid, 0), 0);
  // Both callbacks set this flag, so neither success nor failure may be reported for a run whose
  // owner is gone.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

// No frame runs between the calls and the comparison, so the callbacks must have come from within
// Queue and Apply, in the order of the calls.
TEST_F(AudioTools, RunnersThatAreSwitchedOffAnswerAtOnceWithAFailure) {
  auto& converter = tools.AddComponent<Zentri::FFmpegQueue>();
  auto& prober = tools.AddComponent<Zentri::FFprobeQueue>();
  auto& tracker = tools.AddComponent<MadmomProcess>();
  auto& host = tools.AddComponent<VampProcess>();
  // One frame while the object is still active, so the components are switched off after running
  // and not before their first frame.
  Step();
  tools.SetActive(false);
  // The song really exists, so a missing input cannot be the cause of the failures.
  const auto song = MakeSound("song.mp3", 1);
  std::vector<std::string> answers;
  converter.Queue(std::make_shared<Zentri::FFmpegJobConvert>(
      song.string(), (folders.temp / "song.wav").string(), [&answers](Zentri::FFmpegJob& job) {
        answers.push_back(job._succeeded ? "wav" : "no wav");
      }));
  // The prober has no separate error callback; an empty text is its failure, seen here as "[]".
  prober.Queue(std::make_shared<Zentri::JobAudioDuration>(
      song.string(), [&answers](const std::string& text) { answers.push_back("[" + text + "]"); }));
  tracker.Apply(SongToAnalyse{.filePath = song, .sourceFileName = "song", .lengthSeconds = 1}, {},
                nullptr, [&answers](const std::string& error) { answers.push_back(error); });
  host.Apply(Zentri::kEnergyPlugin, song, {}, nullptr,
             [&answers](const std::string&) { answers.push_back("analysis error"); });
  EXPECT_EQ(answers, (std::vector<std::string>{"no wav", "[]", "Process error", "analysis error"}));
  EXPECT_EQ(prober.Running(), 0);
  EXPECT_TRUE(host.isProcessComplete);
}

}  // namespace
}  // namespace kordo::testing

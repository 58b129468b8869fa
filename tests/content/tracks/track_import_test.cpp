/*
 * Runs songs through the import path from TrackDataManager to SongParser, with in-process runners
 * in place of the external analysis tools. PopulateTrackDataFromAudioFile starts an import, a few
 * Steps bring it as far as the beat tracker, and the import then stays open until the test calls
 * Answer or Fail. The Vamp runners answer inside their own Apply, so the tracker alone decides
 * when an analysis ends. Results reach the test through an Outcome, which the callback made by
 * Into fills in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "content/paths/paths.h"
#include "content/support/content_fixture.h"
#include "content/tracks/import_reasons.h"
#include "content/tracks/music_analysis_progress.h"
#include "content/tracks/song_parser.h"
#include "content/tracks/track_data_manager.h"
#include "engine/core/game_object.h"
#include "platform/audio_files/sound_file.h"

namespace Zentri::WorkoutDefinition {
namespace {

/// A downbeat tracker whose answer the test gives when it likes: steady 120 bpm beats over the
/// song, or a failure.
class HeldTracker : public BeatTrackerRunner {
 public:
  // Stores the request and both callbacks without calling either, so the parser stays busy until
  // the test answers.
  void Apply(const SongToAnalyse& song, ProgressRange, ToolDone onDone,
             ToolFailed onError) override {
    asked = song;
    done = std::move(onDone);
    failed = std::move(onError);
  }
  void Answer() {
    ToolLines lines;
    // Beat 0 gives "0.50" with count 1 and beat 39 gives "20.00" with count 4. The 0.5 s spacing
    // means 60 / 0.5 = 120 bpm.
    for (int beat = 0; beat < 40; ++beat) {
      lines.push_back(fmt::format("{:.2f}\t{}", 0.5 + beat * 0.5, beat % 4 + 1));
    }
    // The callback is moved out of the member before it runs, so each held answer is used once and
    // a new Apply can store its own.
    std::exchange(done, {})(lines);
  }
  void Fail(const std::string& why) { std::exchange(failed, {})(why); }
  std::string_view MissingToolSetting() const override { return missing; }

  // Also shows whether an import got as far as analysis at all. It is not reset after an answer.
  std::optional<SongToAnalyse> asked;
  ToolDone done;
  ToolFailed failed;
  // A test sets this before Fail to make the failure count as a tool that could not start.
  std::string_view missing;
};

/// Energies on every beat and one segment over the song, at once.
class ReadyVamp : public VampRunner {
 public:
  void Apply(std::string_view plugin, const std::filesystem::path& file, ProgressRange,
             ToolDone onDone, ToolFailed) override {
    ToolLines lines;
    // The segmenter gets a single row. Any other plugin gets 40 rows at the same times as
    // HeldTracker's beats, so each beat has an energy.
    if (plugin == kSegmenterPlugin) {
      lines.push_back(fmt::format("\"{}\",0.5,20.0,1,\"A\"", file.string()));
    } else {
      for (int beat = 0; beat < 40; ++beat) {
        lines.push_back(fmt::format("\"{}\",{:.2f},0.5", file.string(), 0.5 + beat * 0.5));
      }
    }
    // The answer arrives before Apply returns, so the parser's callback runs inside its own call
    // to the runner.
    onDone(lines);
  }
};

class TrackImport : public kordo::testing::ContentTest {
 protected:
  TrackDataManager* library = nullptr;
  SongParser* parser = nullptr;
  MusicAnalysisProgress* progress = nullptr;
  HeldTracker tracker;
  ReadyVamp energies;
  ReadyVamp segments;

  void SetUp() override {
    ContentTest::SetUp();
    auto& object = world.CreateObject("Tracks");
    library = &object.AddComponent<TrackDataManager>();
    parser = &object.AddComponent<SongParser>();
    progress = &object.AddComponent<MusicAnalysisProgress>();
    // The parser is given plain pointers to runners that the fixture owns. They are set before the
    // first frames run.
    parser->_madmomProcess = &tracker;
    parser->_vampProcessEnergies = &energies;
    parser->_vampProcessSegments = &segments;
    parser->progress = *progress;
    Step(2);
  }
  /// A 20 s wav of a quiet tone at `path`.
  static std::string Wav(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    // 8000 * 20 samples at 8000 per second make the 20 s that the length checks expect. WriteWav
    // returns an error text, so an empty one means success.
    EXPECT_EQ(platform::WriteWav(path, {1, 8000, std::vector<float>(8000 * 20, 0.1f)}), "");
    return path.string();
  }
  struct Outcome {
    // Tells "no answer yet" apart from "answered with a failure", since `created` is empty in both
    // cases.
    bool told = false;
    std::optional<TrackData> created;
    std::string error;
  };
  TrackDataManager::ImportAnswer Into(Outcome& outcome) {
    // The callback holds a reference, so the Outcome must live until the import has answered.
    return [&outcome](const TrackData* created, const std::string& error) {
      outcome.told = true;
      // The pointer is null on failure. The data is copied so that the test can read it after the
      // callback has returned.
      if (created) outcome.created = *created;
      outcome.error = error;
    };
  }
};

TEST_F(TrackImport, AWavIsCopiedAnalysedAndStoredUnderItsOwnName) {
  // The accent, spaces, quotes and dash must all come through unchanged into originalTrackName.
  const auto source = Wav(folder / "music" / "Ça va \"vite\" -x.wav");
  Outcome outcome;
  library->PopulateTrackDataFromAudioFile(source, LocationMode::PlayerData, Into(outcome));
  Step(2);
  ASSERT_TRUE(tracker.asked);
  EXPECT_NEAR(tracker.asked->lengthSeconds, 20, 1e-3);
  // The tracker has been asked but has not answered, so this is the middle of an analysis.
  EXPECT_TRUE(parser->busy);
  tracker.Answer();
  ASSERT_TRUE(outcome.created) << outcome.error;
  const auto& data = *outcome.created;
  EXPECT_EQ(data.originalTrackName, "Ça va \"vite\" -x");
  EXPECT_EQ(data.trackId, TrackData::TrackId::FromFilePath(source));
  EXPECT_NEAR(data.bpm, 120, 0.5);
  EXPECT_NEAR(data.duration, 20, 1e-3);
  EXPECT_FLOAT_EQ(progress->value(), 1);
  // The stored copy is named by track id, not by song title. The folder path already ends in a
  // separator, so the id is appended directly.
  EXPECT_TRUE(std::filesystem::exists(Paths::TrackDataFolder(LocationMode::PlayerData) +
                                      data.trackId.trackId + ".wav"));
  EXPECT_TRUE(TrackDataManager::DoesTrackDataExist(source, LocationMode::PlayerData));
  auto definition = library->GetTrackDefinition(data.trackId.trackId);
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->tagLibTitle, data.originalTrackName);

  // Imported again, the song takes its old entry's place.
  Outcome again;
  library->PopulateTrackDataFromAudioFile(source, LocationMode::PlayerData, Into(again));
  Step(2);
  tracker.Answer();
  ASSERT_TRUE(again.created);
  int listed = 0;
  // Each match adds 1, so a duplicate entry after the second import would give 2.
  for (const auto& d : library->trackDefinitionsPlayer) listed += d->trackId == data.trackId;
  EXPECT_EQ(listed, 1);
  // `definition` still refers to the first import's object, so the second import must have put a
  // new one in its place.
  EXPECT_NE(library->GetTrackDefinition(data.trackId.trackId), definition);
}

TEST_F(TrackImport, EachWaiterHearsItsOwnOutcomeAndABusyAnalyserSaysSo) {
  const auto first = Wav(folder / "music" / "first.wav");
  const auto second = Wav(folder / "music" / "second.wav");
  Outcome a, b;
  library->PopulateTrackDataFromAudioFile(first, LocationMode::PlayerData, Into(a));
  Step(2);
  // Starts while the tracker still holds the first song's callbacks, which is what makes the
  // analyser busy.
  library->PopulateTrackDataFromAudioFile(second, LocationMode::PlayerData, Into(b));
  Step(2);
  // The second is refused while the first is analysed, and the first goes on undisturbed.
  EXPECT_TRUE(b.told);
  EXPECT_FALSE(b.created);
  EXPECT_EQ(b.error, ImportReasons::Busy());
  EXPECT_FALSE(a.told);
  tracker.Fail("Process error");
  EXPECT_TRUE(a.told);
  // The player hears what it means for the song; the log keeps the tool's words.
  EXPECT_EQ(a.error, ImportReasons::NoBeat());
  EXPECT_TRUE(log.Contains("Process error"));
  EXPECT_FALSE(parser->busy);

  // After the failure the analyser takes the next song at once.
  Outcome c;
  // Uses the file that was refused before, so a refusal must leave nothing behind that blocks a
  // later try.
  library->PopulateTrackDataFromAudioFile(second, LocationMode::PlayerData, Into(c));
  Step(2);
  tracker.Answer();
  ASSERT_TRUE(c.created);
  EXPECT_EQ(c.created->originalTrackName, "second");
}

TEST_F(TrackImport, UpperCaseExtensionsAreTheSameKinds) {
  const auto source = Wav(folder / "music" / "LOUD.WAV");
  Outcome outcome;
  library->PopulateTrackDataFromAudioFile(source, LocationMode::PlayerData, Into(outcome));
  Step(2);
  ASSERT_TRUE(tracker.asked) << outcome.error;
  tracker.Answer();
  ASSERT_TRUE(outcome.created) << outcome.error;
  EXPECT_EQ(outcome.created->originalTrackName, "LOUD");

  // An ".Mp3" goes to the converter (there is none here), not back as a kind we do not take.
  std::ofstream(folder / "music" / "Quiet.Mp3") << "x";
  Outcome mp3;
  library->PopulateTrackDataFromAudioFile((folder / "music" / "Quiet.Mp3").string(),
                                          LocationMode::PlayerData, Into(mp3));
  // No Step comes before this check: the import has to fail within the call.
  EXPECT_TRUE(mp3.told);
  EXPECT_NE(mp3.error, ImportReasons::Kind());
  EXPECT_EQ(mp3.error, ImportReasons::NoTools());
}

TEST_F(TrackImport, AToolThatCannotStartNamesItsSettingInsteadOfBlamingTheSong) {
  const auto source = Wav(folder / "music" / "song.wav");
  Outcome outcome;
  library->PopulateTrackDataFromAudioFile(source, LocationMode::PlayerData, Into(outcome));
  Step(2);
  // The same "Process error" means NoBeat when no setting is missing. The name given here is what
  // turns the reason into ToolMissing.
  tracker.missing = kBeatTrackerSetting;
  tracker.Fail("Process error");
  ASSERT_TRUE(outcome.told);
  EXPECT_EQ(outcome.error, ImportReasons::ToolMissing(kBeatTrackerSetting));
  EXPECT_NE(outcome.error.find("beatTrackerPath"), std::string::npos) << outcome.error;
  EXPECT_TRUE(ImportReasons::IsToolMissing(outcome.error));
  for (const auto& other : {ImportReasons::NoBeat(), ImportReasons::Unreadable(), std::string()}) {
    EXPECT_FALSE(ImportReasons::IsToolMissing(other)) << other;
  }
  EXPECT_FALSE(parser->busy);
}

TEST_F(TrackImport, FilesThatCannotBeImportedFailAtOnceOrOnTheirRead) {
  std::ofstream(folder / "notes.flac") << "x";
  std::ofstream(folder / "empty.wav");
  std::ofstream(folder / "text.wav") << "not a wave at all";
  // These cover a kind that is not taken, two files that do not exist, and two .wav files without
  // wave content.
  for (const auto& name : {"notes.flac", "LOUD.WAV", "missing.mp3", "empty.wav", "text.wav"}) {
    Outcome outcome;
    int shared = 0;
    // The listener refers to this pass's `shared`, so it is removed before the counter goes out of
    // scope.
    const auto id = library->onTrackDatafailed.Add([&](const std::string&) { ++shared; });
    library->PopulateTrackDataFromAudioFile((folder / name).string(), LocationMode::PlayerData,
                                            Into(outcome));
    Step(3);
    library->onTrackDatafailed.Remove(id);
    EXPECT_TRUE(outcome.told) << name;
    EXPECT_FALSE(outcome.created) << name;
    EXPECT_FALSE(outcome.error.empty()) << name;
    EXPECT_EQ(shared, 1) << name;
  }
  // None of the five got as far as the beat tracker.
  EXPECT_FALSE(tracker.asked);
}

TEST_F(TrackImport, ProgressMapsIntoItsRange) {
  int completed = 0;
  progress->_completeEvent.Add([&] { ++completed; });
  // A subprogress maps 0..1 onto its own range: 0.7 + 1 * (0.85 - 0.7) = 0.85.
  progress->Subprogress(0.7f, 0.85f).Set(1);
  EXPECT_FLOAT_EQ(progress->value(), 0.85f);
  // Reset goes back to the start of the current range, 0.7, and not to 0.
  progress->Reset();
  EXPECT_FLOAT_EQ(progress->value(), 0.7f);
  EXPECT_EQ(completed, 0);
  // Completion depends on the overall value reaching 1. The earlier Set(1) only reached 0.85 and
  // raised no event.
  progress->Subprogress(0.95f, 1).Set(1);
  EXPECT_EQ(progress->value(), 1);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition

/*
 * Checks the conversion queue and the duration prober against real sound files, along with the
 * parser that finds a duration in converter output. Jobs are handed to a queue component and
 * finish on later frames, when their callback reports the outcome, so the tests step the world
 * until the callbacks have come. Results are judged by the files left on disk as well as by the
 * fields of the job.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "music/tools/audio_tools_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::FFmpegJob;
using Zentri::FFmpegJobConvert;
using Zentri::FFmpegQueue;
using Zentri::FFprobeQueue;
using Zentri::JobAudioDuration;

class Converter : public AudioTools {
 protected:
  FFmpegQueue& queue = tools.AddComponent<FFmpegQueue>();

  /// Converts and waits; the job as its callback saw it.
  std::shared_ptr<FFmpegJob> Convert(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    // The result slot is on the heap and shared with the callback, so a callback that comes after
    // StepUntil has given up still writes to living memory. In that case Convert returns null.
    auto seen = std::make_shared<std::shared_ptr<FFmpegJob>>();
    // Built without a callback first, because the callback below captures the job itself.
    auto job = std::make_shared<FFmpegJobConvert>(from.string(), to.string(), nullptr);
    job->_onFinished = [seen, job](FFmpegJob& finished) {
      // The queue must pass on the very object that was queued, not a copy.
      EXPECT_EQ(&finished, job.get());
      *seen = job;
    };
    queue.Queue(job);
    StepUntil([seen] { return *seen != nullptr; });
    return *seen;
  }
};

/// The format block of a PCM WAV: channels, rate and bits.
struct WavFormat {
  int channels = 0, rate = 0, bits = 0;
};
// Returns all zeros when the file cannot be read, is shorter than the 44 bytes of a plain WAV
// header, or lacks the RIFF and WAVE marks, so the caller's checks on rate and bits fail.
WavFormat ReadWavFormat(const std::filesystem::path& path) {
  const auto bytes = platform::ReadFile(path).ValueOr("");
  WavFormat format;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return format;
  }
  // The chunk is searched for, since other chunks may stand before it.
  const auto at = bytes.find("fmt ");
  // Reads two bytes, low one first: 0x44 and 0xAC give 0xAC44, which is 44100. The casts to
  // unsigned char keep bytes above 0x7F from turning negative.
  const auto u16 = [&](std::size_t i) {
    return int(static_cast<unsigned char>(bytes[i])) | int(static_cast<unsigned char>(bytes[i + 1]))
                                                           << 8;
  };
  // Offsets count from the chunk's name: 4 bytes of name, 4 of size and 2 of format tag put the
  // channels at 10. The rate takes four bytes from 12, and the bits follow at 22.
  format.channels = u16(at + 10);
  format.rate = u16(at + 12) | u16(at + 14) << 16;
  format.bits = u16(at + 22);
  return format;
}

TEST_F(Converter, NamesThatLookLikeOptionsOrAddressesAreReadAsPlainFiles) {
  // Each name is one argument, never an option, a list of files to join, or a place to fetch.
  for (const std::string name : {"my song (live).mp3", "-y.mp3", "concat:a.mp3",
                                 "\"quoted\" & 'so'.mp3", "Café déjà vu.mp3", "http:x.mp3"}) {
    SCOPED_TRACE(name);
    const auto source = MakeSound(name, 1.5);
    // The whole name is kept and ".wav" added, so the six sources get six different targets, the
    // number counted at the end.
    const auto target = folders.writable / "TrackData" / (name + ".wav");
    const auto job = Convert(source, target);
    EXPECT_TRUE(job->_succeeded) << job->_message;
    const auto format = ReadWavFormat(target);
    EXPECT_EQ(format.rate, 44100);
    EXPECT_EQ(format.bits, 16);
  }
  // Nothing but the conversions is left.
  EXPECT_EQ(platform::ListFolder(folders.writable / "TrackData")->size(), 6u);
}

TEST_F(Converter, AFailedConversionLeavesNoWavButStillCallsBack) {
  const auto text = folders.temp / "notes.mp3";
  DataFolders::Write(text, "this is not music");
  const auto target = folders.writable / "TrackData" / "notes.wav";
  // An older file at the target must go when the conversion fails, or it would pass for the result
  // of the new one.
  DataFolders::Write(target, "an older conversion");
  const auto job = Convert(text, target);
  EXPECT_FALSE(job->_succeeded);
  EXPECT_FALSE(job->_toolMissing);
  EXPECT_FALSE(platform::Exists(target));
  EXPECT_TRUE(platform::ListFolder(target.parent_path())->empty());

  *FFmpegQueue::binaryPath = (folders.temp / "no-such-converter").string();
  // MakeSound calls ffmpeg by its own name and not through binaryPath, so the input can still be
  // made after the queue's path was broken.
  const auto unstarted = Convert(MakeSound("fine.mp3", 1), folders.temp / "fine.wav");
  EXPECT_FALSE(unstarted->_succeeded);
  EXPECT_TRUE(unstarted->_toolMissing);
  EXPECT_FALSE(unstarted->_message.empty());
  EXPECT_FALSE(platform::Exists(folders.temp / "fine.wav"));
}

TEST_F(Converter, JobsQueuedInOneFrameRunSideBySideEachWithItsOwnCallback) {
  const auto a = MakeSound("a.ogg", 1), b = MakeSound("b.ogg", 2);
  std::vector<std::string> finished;
  for (const auto& source : {a, b}) {
    queue.Queue(std::make_shared<FFmpegJobConvert>(
        source.string(), (folders.temp / source.stem().string()).string() + ".wav",
        [&finished](FFmpegJob& job) {
          // Records input and output together, so a callback given the wrong job shows up. The
          // order in which the two finish is left open.
          finished.push_back(job._inputPath + ">" + job._outputPath);
        }));
  }
  // The callback comes on a later frame than the start, never inside Queue.
  EXPECT_TRUE(finished.empty());
  StepUntil([&] { return finished.size() == 2; });
  EXPECT_THAT(finished, ::testing::UnorderedElementsAre(
                            a.string() + ">" + (folders.temp / "a.wav").string(),
                            b.string() + ">" + (folders.temp / "b.wav").string()));
}

TEST(ConverterOutput, TheDurationIsReadAfterItsMarker) {
  struct Case {
    std::string text;
    bool found;
    int minutes, seconds;
  };
  // Hours are folded into minutes, so 01:02:03.45 gives 1 * 60 + 2 = 62 minutes and 3 seconds.
  // Fractions are cut off, not rounded: 59.99 stays 59.
  const std::vector<Case> cases = {
      {"  Duration: 01:02:03.45, start: 0.000000", true, 62, 3},
      {"Duration: 00:03:59.99", true, 3, 59},
      {"Duration: 00:03:5", false, -1, -1},
      {"Duration: N/A, bitrate: N/A", false, -1, -1},
      {"Duration: 00:0a:59.99", false, -1, -1},
      {"no marker here", false, -1, -1},
  };
  for (const auto& c : cases) {
    // Starting from 7 proves that both outputs are written in every case; a failed parse sets them
    // to -1 and does not leave the old values.
    int minutes = 7, seconds = 7;
    EXPECT_EQ(FFmpegQueue::ExtractDurationFromFFmpegOutput(c.text, minutes, seconds), c.found)
        << c.text;
    EXPECT_EQ(minutes, c.minutes) << c.text;
    EXPECT_EQ(seconds, c.seconds) << c.text;
  }
}

class Prober : public AudioTools {
 protected:
  FFprobeQueue& queue = tools.AddComponent<FFprobeQueue>();
};

TEST_F(Prober, GivesTheBareDurationAndAFewProbesRunAtATime) {
  const auto song = MakeSound("two seconds -long.wav", 2);
  const auto text = folders.temp / "readme.wav";
  DataFolders::Write(text, "words");
  std::vector<std::string> answers;
  // Eight probes of the song, then the text as the ninth and last.
  for (int i = 0; i < 9; ++i) {
    queue.Queue(std::make_shared<JobAudioDuration>(
        (i == 8 ? text : song).string(),
        [&answers](const std::string& text) { answers.push_back(text); }));
  }
  // Queue starts probes at once until the limit is reached and holds the rest back, so both counts
  // are already right before a frame has run.
  EXPECT_EQ(queue.Running(), FFprobeQueue::kMostAtOnce);
  EXPECT_EQ(queue.Waiting(), 9 - FFprobeQueue::kMostAtOnce);
  StepUntil([&] {
    // Checked before each step, so a waiting probe may start only when a running one has made
    // room.
    EXPECT_LE(queue.Running(), FFprobeQueue::kMostAtOnce);
    return answers.size() == 9;
  });
  // The text's empty answer has to be the last to arrive; the eight before it are equal, so their
  // order among themselves does not show.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(answers[i], "2.000000");
  // Not a sound: nothing that could be read as a duration.
  EXPECT_EQ(answers[8], "");
}

}  // namespace
}  // namespace kordo::testing

/*
 * Checks the reading and writing of audio files with WAV round trips, a FLAC written directly
 * through libsndfile, an Ogg fixture and broken input. Known sines are written, read back and
 * compared sample by sample, with the lengths checked apart. WriteWav answers with a text that is
 * empty on success, while the readers return a result that tests as true or false and carries an
 * error text.
 */
#include "platform/audio_files/sound_file.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "platform/audio_files/sine_ogg.h"

namespace platform {
namespace {

using testing::TemporaryFolder;

// Builds interleaved stereo, left before right, so the vector holds twice as many floats as there
// are frames.
AudioData Sines(int frames, int rate) {
  AudioData audio{.channels = 2, .sampleRate = rate, .samples = {}};
  for (int frame = 0; frame < frames; ++frame) {
    audio.samples.push_back(testing::SineSample(0, frame, rate));
    audio.samples.push_back(testing::SineSample(1, frame, rate));
  }
  return audio;
}

// Compares only up to the shorter length and gives 0 when either side is empty, so a test has to
// check the frame count as well.
float WorstDifference(const std::vector<float>& a, const std::vector<float>& b) {
  float worst = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    worst = std::max(worst, std::abs(a[i] - b[i]));
  }
  return worst;
}

TEST(SoundFileTest, WavRoundTripKeepsLayoutRateAndSamples) {
  TemporaryFolder folder;
  const auto audio = Sines(4410, 22050);
  ASSERT_EQ(WriteWav(folder / "out.wav", audio), "");
  const auto read = ReadAudioFile(folder / "out.wav");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.audio.channels, 2);
  EXPECT_EQ(read.audio.sampleRate, 22050);
  EXPECT_EQ(read.audio.Frames(), 4410);
  // Allows one step of a 16-bit sample, which the rounding on writing can cost.
  EXPECT_LE(WorstDifference(read.audio.samples, audio.samples), 1.0f / 32768);

  std::ifstream file(folder / "out.wav", std::ios::binary);
  // This iterator takes every byte as it is, without skipping the ones that look like white space.
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  const auto fromMemory = DecodeAudioFile(bytes);
  ASSERT_TRUE(fromMemory) << fromMemory.error;
  // Both ways read the same file, so here the samples must be equal without a tolerance.
  EXPECT_EQ(fromMemory.audio.samples, read.audio.samples);
}

TEST(SoundFileTest, WritingReplacesTheFileWholeAndClipsOutOfRangeSamples) {
  TemporaryFolder folder;
  // The first file is much longer than the second, so remains of it would show as more than three
  // samples.
  ASSERT_EQ(WriteWav(folder / "out.wav", Sines(1000, 8000)), "");
  const AudioData loud{.channels = 1, .sampleRate = 8000, .samples = {2.0f, -3.0f, 0.5f}};
  ASSERT_EQ(WriteWav(folder / "out.wav", loud), "");
  const auto read = ReadAudioFile(folder / "out.wav");
  ASSERT_TRUE(read) << read.error;
  ASSERT_EQ(read.audio.samples.size(), 3u);
  // 2.0 and -3.0 stop at full scale instead of wrapping round. The tolerance covers the largest
  // 16-bit value, 32767 / 32768, being just below 1.
  EXPECT_NEAR(read.audio.samples[0], 1.0f, 1e-3);
  EXPECT_NEAR(read.audio.samples[1], -1.0f, 1e-3);
  EXPECT_NEAR(read.audio.samples[2], 0.5f, 1e-3);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SoundFileTest, AFailedWriteLeavesNothingBehind) {
  TemporaryFolder folder;
  // The folder "missing" does not exist, and the last check shows that the writer did not create
  // it either.
  EXPECT_NE(WriteWav(folder / "missing" / "out.wav", Sines(10, 8000)), "");
  // Three samples cannot be split into stereo frames.
  const AudioData ragged{.channels = 2, .sampleRate = 8000, .samples = {0.1f, 0.2f, 0.3f}};
  EXPECT_NE(WriteWav(folder / "out.wav", ragged), "");
  EXPECT_NE(WriteWav(folder / "out.wav", AudioData{}), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SoundFileTest, ReadsOtherFormatsTheLibraryKnows) {
  TemporaryFolder folder;
  // FLAC written straight through the library, and the Ogg fixture.
  const auto audio = Sines(2000, 16000);
  // For writing, libsndfile needs the rate, the channels and the format; the other fields are only
  // filled in.
  SF_INFO info{.frames = 0,
               .samplerate = 16000,
               .channels = 2,
               .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
               .sections = 0,
               .seekable = 0};
  SNDFILE* flac = sf_open((folder / "sine.flac").c_str(), SFM_WRITE, &info);
  ASSERT_NE(flac, nullptr);
  // Counts frames, so 2000 here writes 4000 floats.
  sf_writef_float(flac, audio.samples.data(), 2000);
  // Closing writes out what is still buffered, so it comes before the file is read.
  sf_close(flac);
  folder.Write("sine.ogg", testing::EncodeSineOgg(4410, 44100));

  const auto fromFlac = ReadAudioFile(folder / "sine.flac");
  ASSERT_TRUE(fromFlac) << fromFlac.error;
  EXPECT_EQ(fromFlac.audio.Frames(), 2000);
  // FLAC is lossless, which leaves only the rounding to 16 bits. Vorbis is not, so for the Ogg
  // file only rate and length are compared.
  EXPECT_LE(WorstDifference(fromFlac.audio.samples, audio.samples), 1.0f / 32768);
  const auto fromOgg = ReadAudioFile(folder / "sine.ogg");
  ASSERT_TRUE(fromOgg) << fromOgg.error;
  EXPECT_EQ(fromOgg.audio.sampleRate, 44100);
  EXPECT_EQ(fromOgg.audio.Frames(), 4410);
}

TEST(SoundFileTest, FilesThatAreNotAudioOrTooLongFail) {
  TemporaryFolder folder;
  // Starts like a WAV file, so the reader has to look past the first bytes to turn it down.
  const std::string text = "RIFF....WAVE but nothing after it";
  folder.Write("text.wav",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  ASSERT_EQ(WriteWav(folder / "long.wav", Sines(8000, 8000)), "");

  EXPECT_FALSE(ReadAudioFile(folder / "text.wav"));
  EXPECT_FALSE(ReadAudioFile(folder / "missing.wav"));
  EXPECT_FALSE(DecodeAudioFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), 4)));
  // 8000 frames at 8000 Hz last 1 s, twice the cap. The read fails and hands out no samples
  // instead of the first half.
  const auto capped = ReadAudioFile(folder / "long.wav", {.maxSeconds = 0.5});
  EXPECT_FALSE(capped);
  EXPECT_TRUE(capped.audio.samples.empty());
}

}  // namespace
}  // namespace platform

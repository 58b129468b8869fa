/*
 * Checks the Ogg Vorbis decoder against half a second of stereo sines, encoded once in memory and
 * shared by the tests. Decoded samples are compared with the formula that fed the encoder, within
 * a tolerance because Vorbis is lossy. The other tests cover reading in blocks, damaged input, the
 * length cap, several threads at once and reading from a path.
 */
#include "platform/audio_files/ogg_decoder.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/audio_files/sine_ogg.h"

namespace platform {
namespace {

using testing::EncodeSineOgg;
using testing::SineSample;

constexpr int kRate = 44100;
constexpr int kFrames = kRate / 2;

// Encoded on the first call, which the language makes safe between threads, and shared from then
// on. Callers that want to change the bytes work on a copy, as Damaged does.
const std::vector<std::uint8_t>& SineOgg() {
  static const auto bytes = EncodeSineOgg(kFrames, kRate);
  return bytes;
}

// The largest difference from the encoded sines, away from the first and last blocks where the
// codec's windows fade in and out.
float WorstError(const AudioData& audio) {
  float worst = 0;
  // With 22050 frames this covers 2048 to 20001. With 4096 frames or fewer the loop would not run,
  // and the result of 0 would pass any upper limit.
  for (std::int64_t frame = 2048; frame < audio.Frames() - 2048; ++frame) {
    for (int channel = 0; channel < 2; ++channel) {
      const float got = audio.samples[frame * 2 + channel];
      worst = std::max(worst, std::abs(got - SineSample(channel, frame, kRate)));
    }
  }
  return worst;
}

TEST(OggDecoderTest, DecodesTheStereoSinesInOrderAndAtFullLength) {
  const auto decoded = DecodeOgg(SineOgg());
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.audio.channels, 2);
  EXPECT_EQ(decoded.audio.sampleRate, kRate);
  EXPECT_EQ(decoded.audio.Frames(), kFrames);
  // The channels differ in pitch and level, so swapped channels would miss this limit by far.
  EXPECT_LT(WorstError(decoded.audio), 0.05f);
}

TEST(OggDecoderTest, OpenOverBorrowedBytesReportsLayoutAndClaimedLength) {
  // A named copy, because the decoder reads from these bytes while it is open. The last check
  // shows that it left them unchanged.
  const auto bytes = SineOgg();
  OggDecoder decoder;
  ASSERT_TRUE(decoder.Open(bytes)) << decoder.Error();
  EXPECT_EQ(decoder.Channels(), 2);
  EXPECT_EQ(decoder.SampleRate(), kRate);
  EXPECT_NEAR(decoder.Duration(), 0.5, 1e-6);
  std::vector<float> block(1001);  // room for 500 whole stereo frames and half of another
  const auto frames = decoder.Read(block);
  EXPECT_GT(frames, 0);
  // Read counts frames, not floats, and may return fewer than there is room for: 1001 / 2 gives
  // 500 at most.
  EXPECT_LE(frames, 500);
  decoder.Close();
  // Closing twice must do no harm, and reading after that gives 0 frames.
  decoder.Close();
  EXPECT_FALSE(decoder.IsOpen());
  EXPECT_EQ(decoder.Read(block), 0);
  EXPECT_EQ(bytes, SineOgg());
}

// Flips bits in 300 bytes from the middle on, then keeps at most `keep` bytes; SIZE_MAX keeps them
// all. The stream must be at least 600 bytes long for the flipped stretch to fit.
std::vector<std::uint8_t> Damaged(std::size_t keep, bool scribble) {
  auto bytes = SineOgg();
  if (scribble) {
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 300; ++i) bytes[i] ^= 0x5A;
  }
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

TEST(OggDecoderTest, DamagedOrForeignBytesFailWithAReason) {
  const std::string text = "OggS but not really an Ogg file at all";
  // The text starts with the mark of a real Ogg page, and 60 bytes end before the three Vorbis
  // headers are complete. The scribbled stream keeps its start, so it opens and fails only later.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* errorPart;
  } cases[] = {
      {"text", {text.begin(), text.end()}, "cannot be opened"},
      {"empty", {}, "cannot be opened"},
      {"headers cut short", Damaged(60, false), "cannot be opened"},
      {"pages scribbled over", Damaged(SIZE_MAX, true), "damaged"},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeOgg(c.bytes);
    EXPECT_FALSE(decoded) << c.name;
    EXPECT_NE(decoded.error.find(c.errorPart), std::string::npos)
        << c.name << ": " << decoded.error;
    // What was decoded before the failure is not handed out.
    EXPECT_TRUE(decoded.audio.samples.empty()) << c.name;
  }
}

TEST(OggDecoderTest, StopsAtTheLengthCap) {
  // The cap of 0.1 s is 4410 frames out of 22050. Reaching it is an error, not a shortened result.
  const auto decoded = DecodeOgg(SineOgg(), {.maxSeconds = 0.1});
  EXPECT_FALSE(decoded);
  EXPECT_NE(decoded.error.find("longer than"), std::string::npos) << decoded.error;
  EXPECT_TRUE(decoded.audio.samples.empty());
}

TEST(OggDecoderTest, DecodersOnSeveralThreadsShareNothing) {
  const auto& bytes = SineOgg();
  const auto expected = DecodeOgg(bytes).audio.samples;
  std::vector<std::vector<float>> results(4);
  std::vector<std::thread> threads;
  // The vector already has its four slots and does not grow, so the captured references stay valid
  // and each thread writes to a slot of its own.
  for (auto& result : results) {
    threads.emplace_back([&bytes, &result] { result = DecodeOgg(bytes).audio.samples; });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, expected);
}

TEST(OggDecoderTest, DecodesFromAFilePath) {
  testing::TemporaryFolder folder;
  folder.Write("sine.ogg", SineOgg());
  const auto decoded = DecodeOggFile(folder / "sine.ogg");
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.audio.Frames(), kFrames);
  EXPECT_FALSE(DecodeOggFile(folder / "missing.ogg"));
}

}  // namespace
}  // namespace platform

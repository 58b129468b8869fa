/*
 * Checks how a clip stores interleaved samples, copies them out by frame offset, and rejects
 * formats that cannot hold whole frames.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(AudioClipTest, HoldsInterleavedFramesAndCopiesThemFromAnOffset) {
  // 2.5 s of stereo at 44100 Hz: 110250 frames of two values.
  std::vector<float> values(220500);
  // Each value is its own index; floats hold integers this small exactly.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i);
  const AudioClip clip("OggFile", 2, 44100, values);
  EXPECT_EQ(clip.LengthSamples(), 110250);
  EXPECT_DOUBLE_EQ(clip.Length(), 2.5);
  EXPECT_EQ(clip.LoadState(), AudioDataLoadState::Loaded);

  std::vector<float> portion(6, -1);
  ASSERT_TRUE(clip.GetData(portion, 100));
  EXPECT_EQ(portion, (std::vector<float>{200, 201, 202, 203, 204, 205}));
  ASSERT_TRUE(clip.GetData(portion, 110249)) << "a portion past the end is cut short";
  // The last frame fills two values and the rest of the buffer keeps its old contents.
  EXPECT_EQ(portion, (std::vector<float>{220498, 220499, 202, 203, 204, 205}));
  EXPECT_FALSE(clip.GetData(portion, 110251));
  EXPECT_FALSE(clip.GetData(portion, -1));
}

TEST(AudioClipTest, RefusesSamplesThatDoNotFit) {
  struct Case {
    int channels;
    int frequency;
    std::size_t values;
  };
  // One fault per case: no channels, too many channels, no rate, and five values that do not
  // divide into stereo frames.
  for (const auto c : {Case{0, 44100, 4}, Case{9, 44100, 9}, Case{2, 0, 4}, Case{2, 44100, 5}}) {
    EXPECT_THROW(AudioClip("bad", c.channels, c.frequency, std::vector<float>(c.values)),
                 std::invalid_argument)
        << c.channels << " channels, " << c.frequency << " Hz, " << c.values << " values";
  }
  EXPECT_NO_THROW(AudioClip("empty", 1, 48000, {}));
}

}  // namespace
}  // namespace engine

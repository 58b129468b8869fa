/*
 * Follows an audio device on the "dummy" driver from open through start to close, and checks that
 * a failed open leaves a closed device, an error text and one log line.
 */
#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/log/log.h"

namespace platform {
namespace {

// Waits for a condition that another thread brings about; the limit only stops a broken run.
template <class F>
bool Eventually(F condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(AudioDeviceTest, PullsBlocksOfStereoFloatsUntilClosed) {
  AudioDevice device;
  std::atomic<int> blocks{0};
  std::atomic<int> frames{0};
  ASSERT_TRUE(device.Open(
      [&](float* out, int count) {
        // `count` is in frames, and a stereo frame takes two floats.
        for (int i = 0; i < count * 2; ++i) out[i] = 0;
        frames = count;
        // Raised last, so a thread that sees a block counted also sees a frame count already
        // stored.
        ++blocks;
      },
      {.sampleRate = 48000, .blockFrames = 256, .driver = "dummy"}))
      << device.LastError();
  EXPECT_EQ(device.Channels(), 2);
  EXPECT_GT(device.SampleRate(), 0);
  EXPECT_GT(device.BlockFrames(), 0);
  // The latency is two blocks: with 256 frames at 48000 Hz, 512 / 48000 or about 10.7 ms.
  EXPECT_NEAR(device.LatencySeconds(), 2.0 * device.BlockFrames() / device.SampleRate(), 1e-12);
  EXPECT_EQ(blocks, 0) << "silent until started";

  device.Start();
  ASSERT_TRUE(Eventually([&] { return blocks >= 3; }));
  EXPECT_EQ(frames, device.BlockFrames());
  device.Close();
  // Read after Close, so a block rendered while closing still counts. The 30 ms pause would fit
  // five more blocks of 256 frames at 48000 Hz.
  const int closedAt = blocks;
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(blocks, closedAt) << "no render after Close";
  EXPECT_FALSE(device.IsOpen());
}

TEST(AudioDeviceTest, NoDeviceIsOneLineAndTheCallerGoesOn) {
  int lines = 0;
  const auto hook = Log::AddHook([&](LogType, std::string_view, std::string_view) { ++lines; });
  AudioDevice device;
  EXPECT_FALSE(device.Open([](float*, int) {}, {.driver = "no-such-driver"}));
  // The hook writes to a local by reference, so it is removed before that local goes away.
  Log::RemoveHook(hook);
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(device.IsOpen());
  EXPECT_FALSE(device.LastError().empty());
  EXPECT_EQ(device.LatencySeconds(), 0);
}

}  // namespace
}  // namespace platform

// The mixer on the real clock: with a device its audio thread renders, without one the clock
// still runs. These wait for the other thread; their limits only stop a broken run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_test_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::ConstantClip;
using kordo::testing::LogCapture;

class MixerOnRealClock : public ::testing::Test {
 protected:
  RealClock clock;
  World world{{.clock = &clock}};
  Mixer& mixer = world.GetService<Mixer>();

  /// Runs frames until `condition` holds, each read of DspTime checked against the last.
  template <class F>
  bool FramesUntil(F condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      world.Frame();
      const double now = mixer.DspTime();
      EXPECT_GE(now, lastDspTime_);
      lastDspTime_ = now;
    }
    return true;
  }

 private:
  double lastDspTime_ = 0;
};

TEST_F(MixerOnRealClock, ADeviceThatFailsToOpenLeavesTheClockRunning) {
  LogCapture log;
  EXPECT_FALSE(mixer.OpenDevice({.driver = "no-such-driver"}));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(mixer.HasDevice());

  auto& source = CreateObject("music").AddComponent<AudioSource>();
  source.clip = ConstantClip(world, 0.05);
  ASSERT_TRUE(FramesUntil([&] { return mixer.DspTime() > 0.1; }));
  EXPECT_FALSE(source.IsPlaying()) << "the clip played out in silence";
}

TEST_F(MixerOnRealClock, TheAudioThreadRendersScheduledClipsOnTheDevice) {
  ASSERT_TRUE(mixer.OpenDevice({.driver = "dummy"}));
  EXPECT_GT(mixer.OutputLatency(), 0);
  auto& source = CreateObject("music").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = ConstantClip(world, 0.05, 0.5f, 44100);
  source.PlayScheduled(mixer.DspTime() + 0.05);
  world.Frame();
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_TRUE(FramesUntil([&] { return source.TimeSamples() > 0; }));
  ASSERT_TRUE(FramesUntil([&] { return !source.IsPlaying(); }));
  EXPECT_GT(mixer.DspSamples(), 0);
  mixer.CloseDevice();
  const double closedAt = mixer.DspTime();
  ASSERT_TRUE(FramesUntil([&] { return mixer.DspTime() > closedAt + 0.02; }))
      << "offline again, the clock runs on";
}

}  // namespace
}  // namespace engine

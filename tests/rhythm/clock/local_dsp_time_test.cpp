/*
 * Checks that the local clock follows the mixer's time minus the pauses that have ended. Pause
 * state is static, so every call in the test acts on the same clock, and Reset at the end drops
 * the accumulated offset.
 */
#include "rhythm/clock/local_dsp_time.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::LocalDspTime;

class LocalDspTimeTest : public WorldTest {
 protected:
  engine::Mixer& mixer = world.GetService<engine::Mixer>();
};

TEST_F(LocalDspTimeTest, OnlyEndedPausesAreTakenOffAndRepeatedRequestsAreIgnored) {
  Run(1.0);
  LocalDspTime::Pause(false);  // not paused: nothing
  EXPECT_DOUBLE_EQ(LocalDspTime::Value(), mixer.DspTime());

  LocalDspTime::Pause(true);
  Run(0.5);
  // If this repeat restarted the pause, 0.5 s would be taken off below instead of the full 1.0 s.
  LocalDspTime::Pause(true);  // the pause began before this
  Run(0.5);
  EXPECT_DOUBLE_EQ(LocalDspTime::Value(), mixer.DspTime()) << "a pause counts once it ends";
  const double pausedFor = 1.0;
  LocalDspTime::Pause(false);
  EXPECT_NEAR(LocalDspTime::Value(), mixer.DspTime() - pausedFor, 1e-3);
  LocalDspTime::Pause(false);
  EXPECT_NEAR(LocalDspTime::Value(), mixer.DspTime() - pausedFor, 1e-3);

  const double local = LocalDspTime::Value();
  // After a 1 s pause the two conversions add and subtract that same second, so they undo each
  // other.
  EXPECT_DOUBLE_EQ(LocalDspTime::ToGlobal(local), mixer.DspTime());
  EXPECT_DOUBLE_EQ(LocalDspTime::FromGlobal(mixer.DspTime()), local);

  LocalDspTime::Reset();
  EXPECT_DOUBLE_EQ(LocalDspTime::Value(), mixer.DspTime());
}

}  // namespace
}  // namespace kordo::testing

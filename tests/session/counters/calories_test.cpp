/*
 * Pins down how tracked movement becomes energy and calories. The CalorieStep tests call it with
 * made-up positions and a track that carries position, velocity and longest step from one frame to
 * the next, so the order of the calls is part of each case. The CaloriesTest cases then check the
 * counter that sums the results: when it counts, and which factors it applies.
 */
#include <gtest/gtest.h>

#include "core/constants/constants.h"
#include "session/counters/controller_calorie_counter.h"
#include "session/session_fixture.h"
#include "vr/platform/system_controller.h"

namespace kordo::testing {
namespace {

using Zentri::CalorieBody;
using Zentri::CalorieStep;
using Zentri::CalorieTrack;

// Dividing by this is multiplying by 72, so a 0.1 m step is 7.2 m/s.
constexpr float kFrame = 1.0f / 72;

// A new track lies at the origin and at rest, so the first position given is the whole step.
TEST(CalorieStep, AHandPunchFromRestCostsItsSwingAndTheArmsItMoves) {
  CalorieTrack track;
  const CalorieBody hand{.isHmd = false, .weightKg = 70};
  const auto frame = CalorieStep(track, hand, {0, 0, 0.1f}, kFrame, false);
  // 7.2 m/s reached in one frame: 518.4 m/s^2.
  EXPECT_NEAR(frame.sampleEnergy, 0.1 * 518.4, 0.01);
  EXPECT_NEAR(frame.energyJ, 0.0276 + 10.52 + 54.43 + 27.22, 0.05);
  // The four terms above sum to 92.2 J, and at 4184 J to the kilocalorie that is 0.0220.
  EXPECT_NEAR(frame.kcal, 0.0220, 0.0001);
  EXPECT_NEAR(track.lastVelocity, 7.2f, 1e-3);
}

// A step too long to be real movement is replaced by half the longest step accepted so far. The
// track still takes over the new position, which is why the move from 0.5 to 0.6 afterwards
// measures as 0.1 m.
TEST(CalorieStep, AJumpCountsHalfTheLongestStepAndIdleFramesTrackAtRest) {
  const CalorieBody hand{.isHmd = false, .weightKg = 70};
  CalorieTrack track;
  const auto jump = CalorieStep(track, hand, {0, 0, 0.5f}, kFrame, false);
  EXPECT_FLOAT_EQ(jump.sampleEnergy, 0) << "no step accepted yet: half of nothing";

  CalorieStep(track, hand, {0, 0, 0.6f}, kFrame, false);  // a 0.1 m step is accepted
  const auto second = CalorieStep(track, hand, {0, 0, 1.6f}, kFrame, false);
  const float speed = 0.05f / kFrame;
  // The 1 m jump counts as 0.05 m, or 3.6 m/s after 7.2 m/s. The change of speed is taken without
  // its sign, 3.6 * 72 = 259.2 m/s^2, which gives 12.96.
  EXPECT_NEAR(second.sampleEnergy, 0.05f * std::abs(speed - 0.1f / kFrame) / kFrame, 0.01);

  // An idle frame burns nothing but still follows the hand, so movement made during a pause is not
  // charged to the frame after it.
  const auto idle = CalorieStep(track, hand, {0, 0, 1.7f}, kFrame, true);
  EXPECT_EQ(idle.kcal, 0);
  EXPECT_EQ(track.maxDistance, 0);
  EXPECT_EQ(track.lastVelocity, 0) << "the first frame after a pause starts from rest";
  EXPECT_EQ(track.lastPosition.z, 1.7f);
}

// Only the vertical part of a head movement costs energy, and moving down counts as well as up.
// The sample energy stays 0 even when calories are burnt.
TEST(CalorieStep, TheHeadsetCountsOnlyItsLiftAndNeverFeedsTheScore) {
  const CalorieBody head{.isHmd = true, .weightKg = 80};
  CalorieTrack track;
  const auto sideways = CalorieStep(track, head, {0.2f, 0, 0}, kFrame, false);
  EXPECT_EQ(sideways.energyJ, 0);
  const auto squat = CalorieStep(track, head, {0.2f, -0.05f, 0}, kFrame, false);
  const float speed = 0.05f / kFrame;
  // 0.05 m at 259.2 m/s^2 is 12.96, times 80 kg and 0.6215 about 644 J. The sideways move before
  // it left no vertical speed behind.
  EXPECT_NEAR(squat.energyJ, 0.05f * (speed / kFrame) * 80 * 0.6215f, 0.5);
  EXPECT_EQ(squat.sampleEnergy, 0);
}

// A zero duration would be a division by zero, and an infinite speed kept in the track would spoil
// later frames. The call therefore leaves the track alone, and the next frame gives the same
// 0.0220 as a single punch.
TEST(CalorieStep, AFrameOfNoDurationAddsNothingAndLosesNoMovement) {
  const CalorieBody hand{.isHmd = false, .weightKg = 70};
  CalorieTrack track;
  const auto frame = CalorieStep(track, hand, {0, 0, 0.1f}, 0, false);
  EXPECT_EQ(frame.kcal, 0);
  EXPECT_EQ(track.lastPosition.z, 0) << "the next frame measures the whole step";
  const auto next = CalorieStep(track, hand, {0, 0, 0.1f}, kFrame, false);
  EXPECT_TRUE(std::isfinite(next.kcal));
  EXPECT_NEAR(next.kcal, 0.0220, 0.0001);
}

class CaloriesTest : public SessionTest {};

TEST_F(CaloriesTest, CaloriesCountOnlyWhileCountingAndTheFactorGrowsWithCountingTime) {
  calories.Reset();
  calories.Add(1, false);
  EXPECT_EQ(calories.value(), 0) << "nothing before the first song";
  calories.StartCount();
  calories.Add(0.0220f, false);
  // The factor starts at 2.9, so 0.0220 counts as about 0.0638.
  EXPECT_NEAR(calories.value(), 0.0639, 0.0002);

  Run(3600);
  calories.PauseCount();
  // This minute falls after the pause and must not show in the elapsed time.
  Run(60);
  EXPECT_NEAR(calories._elapsedTime, 3600, 0.01);
  EXPECT_NEAR(
      Zentri::CalorieFactor(calories._elapsedTime, calories.multiplierIncrementPerSecond, 2.9f),
      2.93, 0.001);
  calories.Reset();
  EXPECT_FALSE(calories.IsCounting());
  EXPECT_EQ(calories._elapsedTime, 0);
}

// Movement of the body is scaled by the adjustment in the constants and not by 2.9: 1 becomes 2.
// On WMR controllers a hand's share is cut to 0.4, so 1 adds 0.4 * 2.9 = 1.16.
TEST_F(CaloriesTest, ThisControllerFamilyCountsForLessAndTheBodyItsOwnAdjustment) {
  auto& constants = world.CreateObject("Constants").AddComponent<Zentri::Constants>();
  // Lets the new constants component start before its value is changed and read.
  Step();
  constants.caloriesBurnBodyAdjustment = 2;
  calories.StartCount();
  calories.Add(1, true);
  EXPECT_NEAR(calories.value(), 2, 1e-4);
  *Vorta::SystemController::inputDeviceFamily = Vorta::InputDeviceFamily::WMR;
  calories.Add(1, false);
  EXPECT_NEAR(calories.value(), 2 + 0.4 * 2.9, 1e-4);
}

}  // namespace
}  // namespace kordo::testing

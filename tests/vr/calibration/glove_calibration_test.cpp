/*
 * Drives a simulated right hand to check how a glove's pose and the player's height reach the
 * profile. Squeezing the index trigger lets the glove go from the hand, and releasing it attaches
 * the glove again and stores its new offset and angles. The persistence component then puts the
 * glove at the stored pose, within limits. Tests choose when the profile becomes current, and
 * dirtyMarks counts the changes reported through onChanged.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "vr/calibration/glove_position_persistance.h"
#include "vr/calibration/glove_trigger.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/rig/rig_tracking.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using platform::VrHand;

// A tracked rig with one right hand that carries a glove, and a profile to store into.
class GloveCalibrationTest : public kordo::testing::VrWorldTest {
 protected:
  GloveCalibrationTest() {
    engine::CreateObject("Input").AddComponent<InputController>();
    engine::CreateObject("Oculus").AddComponent<InputOculus>();
    ProfileCalibration::onChanged->Add([this] { ++dirtyMarks; });
    auto& rig = engine::CreateObject("Rig");
    hand = &engine::CreateObject("RightHandAnchor", &rig.transform);
    trigger = &hand->AddComponent<GloveTrigger>();
    trigger->hand = TrackerHand::Right;
    glove = &engine::CreateObject("Boxing Glove Right", &hand->transform);
    persistance = &glove->AddComponent<GlovePositionPersistance>();
    rig.AddComponent<RigTracking>();
    // glm::quat takes w first, so this is no rotation: the hand starts upright at x = 0.2.
    runtime.SetGrip(VrHand::Right, {{0.2f, 1.2f, 0.3f}, glm::quat(1, 0, 0, 0)});
  }

  // The frame after the new value lets the input layer and the glove trigger react before the test
  // looks.
  void Trigger(float value) {
    runtime.SetIndexTrigger(VrHand::Right, value);
    Step();
  }

  // Not current until a test assigns it, so the time without a profile can be tested too.
  ProfileCalibration profile;
  int dirtyMarks = 0;
  engine::GameObject* hand = nullptr;
  engine::GameObject* glove = nullptr;
  GloveTrigger* trigger = nullptr;
  GlovePositionPersistance* persistance = nullptr;
};

TEST_F(GloveCalibrationTest, TheStoredPoseWaitsForAProfileAndIsClamped) {
  // With no current profile these frames must leave the glove at its hand's origin.
  Step(3);
  EXPECT_EQ(glove->transform.LocalPosition(), glm::vec3(0));
  profile.rightController_offset = {0.05f, -0.5f, 0.1f};
  profile.rightController_lea = {0, 0, 30};
  ProfileCalibration::current = &profile;
  Step();
  // Only y is out of range: -0.5 is held at -0.2, while 0.05 and 0.1 pass unchanged.
  EXPECT_EQ(glove->transform.LocalPosition(), glm::vec3(0.05f, -0.2f, 0.1f));
  EXPECT_NEAR(glove->transform.LocalEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(dirtyMarks, 0) << "reading is no change";
}

TEST_F(GloveCalibrationTest, RegrippingMovesTheGloveAndMarksTheAccount) {
  ProfileCalibration::current = &profile;
  Step();
  kordo::testing::LogCapture log;
  trigger->EnableStateHook();
  trigger->EnableStateHook();
  EXPECT_TRUE(log.Contains("Attaching gloves control to event handler: Right"));
  EXPECT_EQ(log.lines.size(), 1u) << "a second attach does nothing";

  Trigger(1);
  // Without a parent the glove no longer follows the hand, which is what lets the hand move
  // relative to it.
  EXPECT_EQ(glove->transform.Parent(), nullptr);
  const glm::vec3 heldAt = glove->transform.Position();

  // The hand moves 0.3 m to the left; the glove hangs where it was let go.
  runtime.SetGrip(VrHand::Right, {{-0.1f, 1.2f, 0.3f}, glm::quat(1, 0, 0, 0)});
  Step();
  EXPECT_EQ(glove->transform.Position(), heldAt);
  Trigger(0);
  EXPECT_EQ(glove->transform.Parent(), &hand->transform);
  EXPECT_EQ(dirtyMarks, 1);
  // The glove stayed at x = 0.2 while the hand went to -0.1, an offset of 0.3 that is clamped to
  // 0.2 before it is stored. The glove itself moves there in the next frame.
  EXPECT_NEAR(profile.rightController_offset.x, 0.2f, 1e-5f);
  Step();
  EXPECT_NEAR(glove->transform.LocalPosition().x, 0.2f, 1e-5f) << "moved to the clamped offset";

  // Regripped with the hand turned: the angles are stored as the engine reports them.
  Trigger(1);
  // The hand turns by +90 degrees under a glove that keeps its world rotation, so relative to the
  // hand the glove is at -90, reported as 270.
  runtime.SetGrip(VrHand::Right, {{-0.1f, 1.2f, 0.3f}, engine::Euler(0, 0, 90)});
  Step();
  Trigger(0);
  EXPECT_EQ(dirtyMarks, 2);
  EXPECT_NEAR(profile.rightController_lea.z, 270, 1e-3f) << "0 to 360, not -90";

  trigger->DisableStateHook();
  Trigger(1);
  EXPECT_EQ(glove->transform.Parent(), &hand->transform) << "detached: the trigger is free";
  Trigger(0);

  // The mode ends while a glove is held off its hand: it goes back, to the pose last stored.
  trigger->EnableStateHook();
  Trigger(1);
  ASSERT_EQ(glove->transform.Parent(), nullptr);
  // Detaching must give the glove back its parent at once, or it would be left behind in the
  // world. Unlike a release, it stores nothing, so the next frame restores the earlier pose.
  trigger->DisableStateHook();
  EXPECT_EQ(glove->transform.Parent(), &hand->transform);
  Step();
  const glm::vec3 stored = profile.rightController_offset;
  EXPECT_LT(glm::length(glove->transform.LocalPosition() - stored), 1e-5f);
  EXPECT_EQ(dirtyMarks, 2) << "nothing new is stored";
}

TEST_F(GloveCalibrationTest, HeightFollowsTheLastSamplesOfTheHeadset) {
  profile.heightCm = 0;
  ProfileCalibration::current = &profile;
  PlayerHeightTracking::SetPlayerHeight();
  // The stored height is the eye height plus 13 cm: 170 + 13 = 183 here, and 175 + 13 = 188 at the
  // end.
  EXPECT_EQ(profile.heightCm, 183) << "1.7 m before any sample";

  auto& head = engine::CreateObject("CenterEyeAnchor");
  head.transform.SetPosition({0, 1.5f, 0});
  auto& tracking = head.AddComponent<PlayerHeightTracking>();
  Step();
  // One frame is enough for a first reading, and the 1.7 m default is not mixed into it.
  EXPECT_FLOAT_EQ(*PlayerHeightTracking::playerHeight, 1.5f);

  head.transform.SetPosition({0, 1.75f, 0});
  // Runs long enough for new samples to replace the old ones, with ten frames to spare; if the 1.5
  // m samples still weighed in, the result would fall short of 1.75.
  Step(tracking.sampleSize * tracking.sampleRate + 10);
  EXPECT_FLOAT_EQ(*PlayerHeightTracking::playerHeight, 1.75f);
  PlayerHeightTracking::SetPlayerHeight();
  EXPECT_EQ(profile.heightCm, 188);
}

}  // namespace
}  // namespace Vorta

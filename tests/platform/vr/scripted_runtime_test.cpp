/*
 * Scripts a headset through its setters and checks the frames, events, images and vibrations that
 * come out. What a test sets shows up in the frame returned by the next BeginFrame, and an
 * EndFrame has to close that frame before another can begin. Events and vibration requests are
 * kept apart from the frames: events wait in a queue until polled, and vibrations pile up in a
 * list with the number of the frame they were asked in. Options given to the constructor choose
 * the number of views, the eye distance and the refresh rate.
 */
#include "platform/vr/scripted_runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// For poses that went through trigonometry, where rounding rules out equality. Values that are
// only passed through are compared exactly instead.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ScriptedRuntime, ReportsThePosesAndValuesItWasGiven) {
  ScriptedRuntime runtime;
  const Pose head{{0.1f, 1.6f, -0.2f}, YawPitch(30, 10)};
  const Pose grip{{0.2f, 1.3f, 0.4f}, YawPitch(-15, 0)};
  const Pose aim{{0.2f, 1.3f, 0.45f}, YawPitch(-15, 40)};
  runtime.SetHead(head);
  runtime.SetGrip(VrHand::Left, grip);
  runtime.SetGrip(VrHand::Right, grip);
  // Only the right hand gets an aim of its own, pitched 40 degrees away from its grip, so the
  // checks below can tell a set aim from one that follows the grip.
  runtime.SetAim(VrHand::Right, aim);
  runtime.SetIndexTrigger(VrHand::Right, 0.25f);
  runtime.SetHandTrigger(VrHand::Left, 0.75f);
  runtime.SetThumbstick(VrHand::Left, {0.3f, -0.4f});

  const VrFrame& frame = runtime.BeginFrame();
  EXPECT_EQ(frame.head.position, head.position);
  EXPECT_EQ(frame.head.rotation, head.rotation);
  // Without options there is a single view, and it sits exactly at the head with no eye offset.
  ASSERT_EQ(frame.Views().size(), 1u);
  EXPECT_EQ(frame.views[0].pose.position, head.position);
  EXPECT_EQ(frame.views[0].recommendedSize, glm::ivec2(1280, 720));
  EXPECT_NEAR(frame.views[0].fieldOfView.angleUp, glm::radians(30.0f), 1e-6f);
  // The left angle is negative, so being less than minus the upper angle means the view reaches
  // further to the side than upwards.
  EXPECT_LT(frame.views[0].fieldOfView.angleLeft, -frame.views[0].fieldOfView.angleUp);

  const VrControllerState& left = frame.Controller(VrHand::Left);
  const VrControllerState& right = frame.Controller(VrHand::Right);
  EXPECT_EQ(left.aim.rotation, grip.rotation) << "the aim follows the grip until set";
  EXPECT_EQ(right.aim.position, aim.position);
  EXPECT_EQ(right.aim.rotation, aim.rotation);
  EXPECT_EQ(right.indexTrigger, 0.25f);
  EXPECT_EQ(left.handTrigger, 0.75f);
  EXPECT_EQ(left.thumbstick, glm::vec2(0.3f, -0.4f));
  EXPECT_TRUE(left.connected && left.tracked && right.connected && right.tracked);
  runtime.EndFrame();
}

TEST(ScriptedRuntime, StartsWithAStandingPlayerInGuard) {
  ScriptedRuntime runtime;
  const VrFrame& frame = runtime.BeginFrame();
  ExpectNear(frame.head.position, {0, 1.7f, 0});
  ExpectNear(frame.head.Forward(), {0, 0, 1});
  for (VrHand hand : {VrHand::Left, VrHand::Right}) {
    const glm::vec3 fist = frame.Controller(hand).grip.position;
    EXPECT_GT(fist.z, 0.15f) << "in front";
    EXPECT_LT(fist.y, 1.5f) << "below the chin";
    EXPECT_GT(fist.y, 1.2f) << "above the belly";
    // Both sides are booleans: the left fist needs a negative x and the right one must not have
    // it.
    EXPECT_EQ(fist.x < 0, hand == VrHand::Left);
  }
  runtime.EndFrame();
}

TEST(ScriptedRuntime, TwoEyesStandApartAlongTheHeadsRight) {
  // Each eye moves by half the distance, 0.035. With the head at z 0.5 and its right along -z, the
  // left eye lands at 0.535 and the right at 0.465.
  ScriptedRuntime runtime({.viewCount = 2, .eyeDistance = 0.07f});
  const Pose head{{0.5f, 1.5f, 0.5f}, YawPitch(90, 0)};
  runtime.SetHead(head);
  const VrFrame& frame = runtime.BeginFrame();
  ASSERT_EQ(frame.Views().size(), 2u);
  // Turned right by 90 degrees, the head's right points down -z.
  ExpectNear(frame.views[0].pose.position, {0.5f, 1.5f, 0.535f});
  ExpectNear(frame.views[1].pose.position, {0.5f, 1.5f, 0.465f});
  // One image for two views is refused, yet the frame is closed all the same, or the BeginFrame
  // that follows would throw.
  EXPECT_THROW(runtime.EndFrame(std::vector<EyeImage>{{7, {64, 64}}}), std::invalid_argument);
  runtime.BeginFrame();
  runtime.EndFrame(std::vector<EyeImage>{{7, {64, 64}}, {8, {64, 64}}});
  ASSERT_EQ(runtime.Submitted().size(), 2u);
  EXPECT_EQ(runtime.Submitted()[1].texture, 8u);
}

TEST(ScriptedRuntime, FramesComeAtTheRefreshRate) {
  ScriptedRuntime runtime({.refreshRate = 90});
  std::vector<double> times;
  for (int i = 0; i < 3; ++i) {
    const VrFrame& frame = runtime.BeginFrame();
    EXPECT_DOUBLE_EQ(frame.displayPeriod, 1.0 / 90);
    times.push_back(frame.predictedDisplayTime);
    runtime.EndFrame();
  }
  // Only differences are compared, so the time of the first frame is free to be anything.
  EXPECT_DOUBLE_EQ(times[1] - times[0], 1.0 / 90);
  EXPECT_DOUBLE_EQ(times[2] - times[1], 1.0 / 90);

  runtime.SetShouldRender(false);
  EXPECT_FALSE(runtime.BeginFrame().shouldRender);
  runtime.EndFrame();
  // The three frames of the loop and the one that should not be rendered: a frame without
  // rendering must still be begun and ended, and it counts.
  EXPECT_EQ(runtime.EndedFrames(), 4);
}

TEST(ScriptedRuntime, EventsComeOutOnceInOrder) {
  ScriptedRuntime runtime;
  runtime.Raise(VrEvent::InputFocusLost);
  runtime.Raise(VrEvent::HeadsetRemoved);
  runtime.Raise(VrEvent::QuitRequested);
  // Presence changes as soon as the removal is raised. The event itself is still waiting in the
  // queue and is polled further down.
  EXPECT_FALSE(runtime.BeginFrame().userPresent);
  runtime.EndFrame();
  std::vector<VrEvent> seen;
  while (auto event = runtime.PollEvent()) seen.push_back(*event);
  EXPECT_EQ(seen, (std::vector<VrEvent>{VrEvent::InputFocusLost, VrEvent::HeadsetRemoved,
                                        VrEvent::QuitRequested}));
  // An emptied queue gives an empty optional, which is also what ends the loop above.
  EXPECT_FALSE(runtime.PollEvent());

  runtime.Raise(VrEvent::HeadsetMounted);
  EXPECT_TRUE(runtime.BeginFrame().userPresent);
  runtime.EndFrame();
  EXPECT_EQ(VrEventName(*runtime.PollEvent()), "HeadsetMounted");
}

TEST(ScriptedRuntime, RecordsVibrationsWithinRange) {
  ScriptedRuntime runtime;
  runtime.BeginFrame();
  runtime.Vibrate(VrHand::Left, 1, 0.1);
  // An amplitude of 3 comes back as 1 and a duration of -1 as 0, while the frequency of 160 is
  // kept as given.
  runtime.Vibrate(VrHand::Right, 3, -1, 160);
  runtime.EndFrame();
  runtime.BeginFrame();
  // A request for zero strength is recorded like the others and not dropped, hence the three
  // entries below.
  runtime.Vibrate(VrHand::Left, 0, 0);
  runtime.EndFrame();
  // There are only two hands, so 2 is out of range. The call throws and leaves nothing in the
  // list.
  EXPECT_THROW(runtime.Vibrate(static_cast<VrHand>(2), 1, 0.1), std::invalid_argument);

  const auto& asked = runtime.Vibrations();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].hand, VrHand::Left);
  EXPECT_EQ(asked[0].amplitude, 1);
  EXPECT_DOUBLE_EQ(asked[0].duration, 0.1);
  EXPECT_EQ(asked[1].amplitude, 1) << "clamped";
  EXPECT_EQ(asked[1].duration, 0) << "clamped";
  EXPECT_EQ(asked[1].frequency, 160);
  EXPECT_EQ(asked[2].amplitude, 0);
  EXPECT_EQ(asked[2].frame, asked[0].frame + 1);
}

// Wrong pairing throws std::logic_error, and bad images or options throw std::invalid_argument.
TEST(ScriptedRuntime, FramesMustPairAndBadImagesStillEndTheFrame) {
  ScriptedRuntime runtime;
  EXPECT_THROW(runtime.EndFrame(), std::logic_error);
  runtime.BeginFrame();
  // The refused second begin leaves the first frame open, which is why the EndFrame below gets as
  // far as looking at its image.
  EXPECT_THROW(runtime.BeginFrame(), std::logic_error);
  // Texture 0 is not accepted as an image.
  EXPECT_THROW(runtime.EndFrame(std::vector<EyeImage>{{0, {64, 64}}}), std::invalid_argument);
  EXPECT_FALSE(runtime.InFrame());
  EXPECT_TRUE(runtime.Submitted().empty()) << "refused images are not shown";
  runtime.BeginFrame();
  runtime.EndFrame(std::vector<EyeImage>{{5, {1280, 720}}});
  EXPECT_EQ(runtime.Submitted().size(), 1u);
  // The frame with the refused image counts as ended too, so the total is two although just one
  // image was shown.
  EXPECT_EQ(runtime.EndedFrames(), 2);

  EXPECT_THROW(ScriptedRuntime({.viewCount = 3}), std::invalid_argument);
  EXPECT_THROW(ScriptedRuntime({.refreshRate = 0}), std::invalid_argument);
}

TEST(ScriptedRuntime, RecentringPutsTheHeadAtTheOriginFacingForward) {
  ScriptedRuntime runtime;
  const Pose head{{1, 1.6f, 2}, YawPitch(90, 20)};
  runtime.SetHead(head);
  // At a yaw of 90 degrees the head faces +x, so x 1.3 against the head's 1 is 0.3 ahead. After
  // recentring the same offset lies along z, and the height of 1.2 stays.
  runtime.SetGrip(VrHand::Right, {{1.3f, 1.2f, 2}});  // 0.3 m in front of the head
  runtime.BeginFrame();
  runtime.EndFrame();
  runtime.Recenter();
  const VrFrame& frame = runtime.BeginFrame();
  ExpectNear(frame.head.position, {0, 1.6f, 0});
  EXPECT_NEAR(YawDegrees(frame.head.Forward()), 0, 1e-3f);
  // A positive pitch looks down: 20 degrees give a y of about -0.34. Recentring removes the yaw
  // and the horizontal offset only.
  EXPECT_LT(frame.head.Forward().y, -0.3f) << "the pitch is kept";
  ExpectNear(frame.Controller(VrHand::Right).grip.position, {0, 1.2f, 0.3f});
  ExpectNear(frame.views[0].pose.position, {0, 1.6f, 0});
  runtime.EndFrame();

  // A second recentre from the same spot changes nothing.
  runtime.Recenter();
  ExpectNear(runtime.BeginFrame().head.position, {0, 1.6f, 0});
  runtime.EndFrame();
}

}  // namespace
}  // namespace platform

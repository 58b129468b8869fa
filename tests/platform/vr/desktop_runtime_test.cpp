/*
 * Checks DesktopRuntime, which turns mouse and keyboard state into the head, hands and buttons of
 * a headset frame. The fixture owns the input state and a clock that the runtime reads, and its
 * Frame helper plays one window frame in the order the program would. Geometry is checked by
 * projecting the laser back into the image, and the rest by reading poses, axes, buttons and
 * events after a frame.
 */
#include "platform/vr/desktop_runtime.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

class DesktopRuntimeTest : public ::testing::Test {
 protected:
  InputState input;
  double seconds = 0;
  // Declared after the input and the clock because it is built on both, and members are
  // constructed in order of declaration.
  DesktopRuntime runtime{input, {.now = [this] { return seconds; }}};

  /// One window frame: the window clears what happened, `act` is what the player does, then
  /// the runtime reads it.
  template <class F>
  const VrFrame& Frame(F act) {
    input.BeginFrame();
    act(input);
    // The clock moves by hand, one 72nd of a second per frame, so easing over time gives the same
    // values on each run.
    seconds += 1.0 / 72;
    const VrFrame& frame = runtime.BeginFrame();
    runtime.EndFrame();
    return frame;
  }
  const VrFrame& Frame() {
    return Frame([](InputState&) {});
  }
};

// Where a world point lands in the view's image, through the standard left-handed frustum of the
// view's four half-angles.
glm::vec2 Project(const VrView& view, glm::vec3 world) {
  const float n = 0.1f;
  const FieldOfView& fov = view.fieldOfView;
  // The frustum wants its edges measured on the near plane, so each half-angle becomes n times its
  // tangent.
  const glm::mat4 projection =
      glm::frustumLH_NO(n * std::tan(fov.angleLeft), n * std::tan(fov.angleRight),
                        n * std::tan(fov.angleDown), n * std::tan(fov.angleUp), n, 100.0f);
  // The inverse of the eye's pose takes world points into the eye's space.
  const Pose eye = Inverse(view.pose);
  const glm::mat4 viewMatrix =
      glm::translate(glm::mat4(1), eye.position) * glm::mat4_cast(eye.rotation);
  const glm::vec4 clip = projection * viewMatrix * glm::vec4(world, 1);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec2 size(view.recommendedSize);
  // Normalized coordinates run from -1 to 1 with y up, while pixels start at the top left with y
  // down, hence the flipped sign. In a 1280 by 720 image (0, 0) lands on (640, 360) and (-1, 1) on
  // (0, 0).
  return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
}

// Where the right hand's laser crosses the plane `distance` in front of the eye.
glm::vec3 LaserOnPlane(const VrFrame& frame, float distance) {
  const Pose& aim = frame.Controller(VrHand::Right).aim;
  const glm::vec3 normal = frame.head.Forward();
  const glm::vec3 planePoint = frame.head.TransformPoint({0, 0, distance});
  // Distance along the laser to the plane: the gap to the plane along its normal, divided by how
  // fast the laser closes it. A laser parallel to the plane would divide by zero.
  const float t = glm::dot(planePoint - aim.position, normal) / glm::dot(aim.Forward(), normal);
  return aim.position + aim.Forward() * t;
}

TEST_F(DesktopRuntimeTest, TheLaserPointsAtThePixelUnderTheMouse) {
  struct Case {
    glm::ivec2 window;
    glm::vec2 drag;  // right-drag before pointing, pixels
    glm::vec2 mouse;
  };
  const Case cases[] = {
      {{1280, 720}, {0, 0}, {640, 360}},   {{1280, 720}, {0, 0}, {10, 700}},
      {{1280, 720}, {0, 0}, {1200, 40}},   {{1280, 720}, {150, -60}, {300, 500}},
      {{800, 600}, {-400, 100}, {790, 5}}, {{800, 600}, {0, 0}, {400, 300}},
  };
  for (const Case& c : cases) {
    // A runtime of its own for each case, so the turn from one drag doesn't carry over into the
    // next.
    DesktopRuntime desktop(input, {.windowSize = c.window});
    input.BeginFrame();
    input.mouseHeld[static_cast<int>(MouseButton::Right)] = true;
    input.mouseDelta = c.drag;
    desktop.BeginFrame();
    desktop.EndFrame();

    input.BeginFrame();
    // The button must be up before pointing, or the runtime would still see a drag.
    input.mouseHeld = {};
    input.mouseInWindow = true;
    input.mousePosition = c.mouse;
    const VrFrame& frame = desktop.BeginFrame();
    desktop.EndFrame();

    const VrControllerState& right = frame.Controller(VrHand::Right);
    EXPECT_EQ(right.aim.position, right.grip.position) << "the laser leaves the fist";
    // The laser starts at the fist and not at the eye, so the two lines of sight meet at one depth
    // only. The check is made on the plane 2 units ahead, with half a pixel of tolerance.
    const glm::vec2 pixel = Project(frame.views[0], LaserOnPlane(frame, 2));
    EXPECT_NEAR(pixel.x, c.mouse.x, 0.5f) << c.mouse.x << "," << c.mouse.y;
    EXPECT_NEAR(pixel.y, c.mouse.y, 0.5f) << c.mouse.x << "," << c.mouse.y;
  }
}

TEST_F(DesktopRuntimeTest, StandsAtItsHeightWithTheHandsInGuard) {
  DesktopRuntime tall(input, {.eyeHeight = 1.9f});
  const VrFrame& frame = tall.BeginFrame();
  EXPECT_EQ(frame.head.position, glm::vec3(0, 1.9f, 0));
  EXPECT_EQ(frame.Views().size(), 1u);
  EXPECT_EQ(frame.views[0].recommendedSize, glm::ivec2(1280, 720));
  EXPECT_NEAR(frame.displayPeriod, 1.0 / 72, 1e-12);
  for (VrHand hand : {VrHand::Left, VrHand::Right}) {
    const glm::vec3 fist = frame.Controller(hand).grip.position;
    // Forward is positive z and left is negative x, so the fists must be in front, below the eyes
    // and on their own sides.
    EXPECT_GT(fist.z, 0.2f);
    EXPECT_LT(fist.y, 1.7f);
    EXPECT_EQ(fist.x < 0, hand == VrHand::Left);
  }
  tall.EndFrame();
}

TEST_F(DesktopRuntimeTest, RightDragTurnsTheHeadWithinLimits) {
  // Moving the mouse without the right button turns nothing.
  Frame([](InputState& in) { in.mouseDelta = {300, 300}; });
  EXPECT_EQ(runtime.Yaw(), 0);

  const VrFrame& turned = Frame([](InputState& in) {
    in.mouseHeld[static_cast<int>(MouseButton::Right)] = true;
    in.mouseDelta = {50, 25};
  });
  // 50 pixels give 10 degrees and 25 give 5, so a pixel is worth 0.2 degrees.
  EXPECT_FLOAT_EQ(runtime.Yaw(), 10);
  EXPECT_FLOAT_EQ(runtime.Pitch(), 5);
  EXPECT_GT(turned.head.Forward().x, 0) << "dragging right looks right";
  EXPECT_LT(turned.head.Forward().y, 0) << "dragging down looks down";
  const glm::vec3 toFist = turned.Controller(VrHand::Left).grip.position - turned.head.position;
  EXPECT_GT(glm::dot(toFist, turned.head.Forward()), 0) << "the body turns with the head";

  Frame([](InputState& in) {
    in.mouseHeld[static_cast<int>(MouseButton::Right)] = true;
    in.mouseDelta = {0, -5000};
  });
  // 5000 pixels up would be 1000 degrees, but the pitch stops at -80.
  EXPECT_FLOAT_EQ(runtime.Pitch(), -80);
}

TEST_F(DesktopRuntimeTest, TheWheelLeansTheThumbstickAndItEasesBack) {
  std::vector<float> lean;
  lean.push_back(
      Frame([](InputState& in) { in.wheel = {0, 1}; }).Controller(VrHand::Right).thumbstick.y);
  // 72 frames make one second, by which time the stick must be back at exactly zero and not merely
  // close to it.
  for (int i = 0; i < 72; ++i) lean.push_back(Frame().Controller(VrHand::Right).thumbstick.y);
  EXPECT_FLOAT_EQ(lean[0], 0.5f);
  for (size_t i = 1; i < lean.size(); ++i) EXPECT_LE(lean[i], lean[i - 1]);
  // Nine frames, an eighth of a second, must already have halved the lean.
  EXPECT_LT(lean[9], 0.25f);
  EXPECT_EQ(lean.back(), 0);

  // Notches add up to a full lean, and scrolling down leans back.
  for (int i = 0; i < 4; ++i) Frame([](InputState& in) { in.wheel = {0, 1}; });
  EXPECT_EQ(runtime.Axis(VrAxis::PrimaryThumbstick, VrDevice::RHand).y, 1);
  // Five notches down are worth -2.5, which from a full lean of 1 would give -1.5; the axis stops
  // at -1.
  Frame([](InputState& in) { in.wheel = {0, -5}; });
  EXPECT_EQ(runtime.Axis(VrAxis::PrimaryThumbstick, VrDevice::RHand).y, -1);
}

TEST_F(DesktopRuntimeTest, EscIsBackOncePerPress) {
  std::vector<bool> down;
  auto press = [](InputState& in) {
    in.held.set(static_cast<int>(Key::Escape));
    in.pressed.set(static_cast<int>(Key::Escape));
  };
  auto hold = [](InputState& in) { in.held.set(static_cast<int>(Key::Escape)); };
  auto release = [](InputState& in) {
    // The held state lasts from frame to frame, unlike the pressed and released flags, so a
    // release has to clear it itself.
    in.held.reset(static_cast<int>(Key::Escape));
    in.released.set(static_cast<int>(Key::Escape));
  };
  // A tap inside one window frame is a press as well.
  auto tap = [](InputState& in) { in.pressed.set(static_cast<int>(Key::Escape)); };
  // The list needs one type for all the lambdas, and those without captures convert to a plain
  // function pointer. The tap sets no held state, so its press shows up only through the pressed
  // flag.
  for (auto act : std::vector<void (*)(InputState&)>{press, hold, hold, release, tap, release}) {
    Frame(act);
    down.push_back(runtime.WentDown(VrButton::Back, VrDevice::Active));
  }
  EXPECT_EQ(down, (std::vector<bool>{true, false, false, false, true, false}));
}

TEST_F(DesktopRuntimeTest, TheLeftButtonIsTheRightIndexTrigger) {
  Frame([](InputState& in) {
    in.mouseHeld[static_cast<int>(MouseButton::Left)] = true;
    in.mousePressed[static_cast<int>(MouseButton::Left)] = true;
  });
  EXPECT_TRUE(runtime.WentDown(VrButton::PrimaryIndexTrigger, VrDevice::RHand));
  // The same trigger goes by two names: primary when the right hand is asked for alone, secondary
  // when both hands are asked for together. The left hand's own trigger must stay up.
  EXPECT_TRUE(runtime.Held(VrButton::SecondaryIndexTrigger, VrDevice::Hand));
  EXPECT_FALSE(runtime.Held(VrButton::PrimaryIndexTrigger, VrDevice::LHand));
  EXPECT_EQ(runtime.Frame().Controller(VrHand::Right).indexTrigger, 1);
  Frame([](InputState& in) { in.mouseHeld = {}; });
  EXPECT_TRUE(runtime.WentUp(VrButton::PrimaryIndexTrigger, VrDevice::RHand));
}

TEST_F(DesktopRuntimeTest, OverridesMoveTheBodyForOneFrame) {
  const Pose ducked{{0.3f, 1.2f, 0}, YawPitch(0, 0)};
  const Pose jab{{0.1f, 1.45f, 0.6f}, YawPitch(0, 0)};
  // Overrides are set before the frame begins and are used up by it. The hand without one stays at
  // rest even though the head has moved.
  runtime.OverrideHead(ducked);
  runtime.OverrideGrip(VrHand::Left, jab);
  const VrFrame& moved = Frame();
  EXPECT_EQ(moved.head.position, ducked.position);
  EXPECT_EQ(moved.views[0].pose.position, ducked.position);
  EXPECT_EQ(moved.Controller(VrHand::Left).grip.position, jab.position);
  EXPECT_EQ(moved.Controller(VrHand::Right).grip.position,
            runtime.RestGrip(VrHand::Right).position);

  const VrFrame& after = Frame();
  EXPECT_EQ(after.head.position, runtime.RestHead().position);
  EXPECT_EQ(after.Controller(VrHand::Left).grip.position, runtime.RestGrip(VrHand::Left).position);
}

TEST_F(DesktopRuntimeTest, WindowFocusAndCloseAreReported) {
  runtime.SetWindowFocus(true);  // already focused: nothing
  runtime.SetWindowFocus(false);
  runtime.SetWindowFocus(true);
  runtime.RequestQuit();
  // Events queue up in the order they happened, and polling until nothing comes back empties the
  // queue. The first call changed nothing, so three events remain from four calls.
  std::vector<VrEvent> seen;
  while (auto event = runtime.PollEvent()) seen.push_back(*event);
  EXPECT_EQ(seen, (std::vector<VrEvent>{VrEvent::FocusLost, VrEvent::FocusGained,
                                        VrEvent::QuitRequested}));
  EXPECT_THROW(runtime.SetWindowSize({0, 720}), std::invalid_argument);
}

}  // namespace
}  // namespace platform

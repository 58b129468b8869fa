/*
 * Pins the numeric values of the control bits and checks how the runtime answers questions about
 * them. A query pairs a mask of controls with a mask of devices, and the device mask decides
 * whether a hand's control answers to its Primary or its Secondary name. The tests change the
 * input first, then call BeginFrame and ask before EndFrame. Presses and releases are found by
 * comparing frames, so a control stays held across frames until it is released.
 */
#include "platform/vr/vr_controls.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/vr/scripted_runtime.h"

namespace platform {
namespace {

// The input layer above passes its own enumerations through as these bits, so they may never move.
TEST(VrControlBits, HaveTheirFixedValues) {
  // The expected value is signed although the bits are not, so the top bit reads as the lowest
  // 32-bit integer and a full mask as -1.
  struct Bit {
    std::uint32_t value;
    std::int32_t expected;
  };
  // Some names share a bit on purpose: One with Grip, Two with Menu, and Start with System. The
  // lowest integer is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  const Bit buttons[] = {
      {VrButton::None, 0},
      {VrButton::One, 1},
      {VrButton::Grip, 1},
      {VrButton::Two, 2},
      {VrButton::Menu, 2},
      {VrButton::Three, 4},
      {VrButton::Four, 8},
      {VrButton::DpadUp, 16},
      {VrButton::DpadDown, 32},
      {VrButton::DpadLeft, 64},
      {VrButton::DpadRight, 128},
      {VrButton::Start, 256},
      {VrButton::System, 256},
      {VrButton::Back, 512},
      {VrButton::PrimaryTouchpad, 1024},
      {VrButton::SecondaryTouchpad, 2048},
      {VrButton::PrimaryShoulder, 4096},
      {VrButton::PrimaryIndexTrigger, 8192},
      {VrButton::PrimaryHandTrigger, 16384},
      {VrButton::PrimaryThumbstick, 32768},
      {VrButton::PrimaryThumbstickUp, 65536},
      {VrButton::PrimaryThumbstickDown, 131072},
      {VrButton::PrimaryThumbstickLeft, 262144},
      {VrButton::PrimaryThumbstickRight, 524288},
      {VrButton::SecondaryShoulder, 1048576},
      {VrButton::SecondaryIndexTrigger, 2097152},
      {VrButton::SecondaryHandTrigger, 4194304},
      {VrButton::SecondaryThumbstick, 8388608},
      {VrButton::SecondaryThumbstickUp, 16777216},
      {VrButton::SecondaryThumbstickDown, 33554432},
      {VrButton::SecondaryThumbstickLeft, 67108864},
      {VrButton::SecondaryThumbstickRight, 134217728},
      {VrButton::Up, 268435456},
      {VrButton::Down, 536870912},
      {VrButton::Left, 1073741824},
      {VrButton::Right, -2147483647 - 1},
      {VrButton::Any, -1},
  };
  const Bit axes[] = {
      {VrAxis::None, 0},
      {VrAxis::PrimaryThumbstick, 1},
      {VrAxis::SecondaryThumbstick, 2},
      {VrAxis::PrimaryTouchpad, 4},
      {VrAxis::SecondaryTouchpad, 8},
      {VrAxis::Any, -1},
  };
  // Hand is 3, the left bit 1 and the right bit 2 together, so asking for it asks both controllers
  // as one pad. Active has the top bit to itself.
  const Bit devices[] = {
      {VrDevice::None, 0},
      {VrDevice::LHand, 1},
      {VrDevice::RHand, 2},
      {VrDevice::Hand, 3},
      {VrDevice::Remote, 4},
      {VrDevice::Gamepad, 16},
      {VrDevice::LTrackedRemote, 16777216},
      {VrDevice::RTrackedRemote, 33554432},
      {VrDevice::Touchpad, 134217728},
      {VrDevice::Active, -2147483647 - 1},
      {VrDevice::All, -1},
  };
  int row = 0;
  for (const auto& bit : buttons)
    EXPECT_EQ(static_cast<std::int32_t>(bit.value), bit.expected) << "button row " << row++;
  row = 0;
  for (const auto& bit : axes)
    EXPECT_EQ(static_cast<std::int32_t>(bit.value), bit.expected) << "axis row " << row++;
  row = 0;
  for (const auto& bit : devices)
    EXPECT_EQ(static_cast<std::int32_t>(bit.value), bit.expected) << "device row " << row++;
}

class VrQueries : public ::testing::Test {
 protected:
  ScriptedRuntime runtime;

  // Runs one empty frame, so that what was set so far becomes the previous state for the frame
  // after it.
  void Frame() {
    runtime.BeginFrame();
    runtime.EndFrame();
  }
};

// A hand's own control and how each device mask sees it: alone it is Primary, in the two-handed
// pad the right hand's controls are Secondary.
TEST_F(VrQueries, EachDeviceMaskSeesAHandUnderItsOwnBits) {
  // The own bits are what the hand presses, always under its single-handed name. The asked bits
  // are what the query looks for on the given devices.
  struct Case {
    VrHand hand;
    std::uint32_t own;
    std::uint32_t devices;
    std::uint32_t asked;
    bool held;
  };
  using B = VrButton;
  using D = VrDevice;
  constexpr VrHand L = VrHand::Left, R = VrHand::Right;
  // The right hand's One shows how the naming works: asked through Hand it is Three, while the
  // left hand's One stays One. Back has no second name and remains Back under each hand mask. A
  // mask that does not include the pressing hand finds nothing.
  const Case cases[] = {
      {R, B::PrimaryIndexTrigger, D::RHand, B::PrimaryIndexTrigger, true},
      {R, B::PrimaryIndexTrigger, D::Hand, B::SecondaryIndexTrigger, true},
      {R, B::PrimaryIndexTrigger, D::Hand, B::PrimaryIndexTrigger, false},
      {L, B::PrimaryIndexTrigger, D::Hand, B::PrimaryIndexTrigger, true},
      {L, B::PrimaryIndexTrigger, D::RHand, B::PrimaryIndexTrigger, false},
      {R, B::One, D::Hand, B::Three, true},
      {R, B::Two, D::All, B::Four, true},
      {L, B::One, D::Hand, B::One, true},
      {R, B::Back, D::Hand, B::Back, true},
      {R, B::Back, D::RTrackedRemote, B::Back, true},
      {L, B::Back, D::LTrackedRemote, B::Back, true},
      {R, B::Back, D::LHand, B::Back, false},
      {R, B::Back, D::Remote | D::Gamepad, B::Back, false},
      {R, B::PrimaryShoulder, D::Hand, B::SecondaryShoulder, true},
      {R, B::PrimaryThumbstick, D::Hand, B::Any, true},
  };
  int row = 0;
  for (const Case& c : cases) {
    // A new runtime for each row, so no press or active hand carries over from the row before.
    ScriptedRuntime fresh;
    fresh.Press(c.hand, c.own);
    fresh.BeginFrame();
    EXPECT_EQ(fresh.Held(c.asked, c.devices), c.held) << "row " << row;
    // The control was pressed just before this first frame, so held and newly down must agree in
    // every row.
    EXPECT_EQ(fresh.WentDown(c.asked, c.devices), c.held) << "row " << row;
    fresh.EndFrame();
    ++row;
  }
}

TEST_F(VrQueries, APressIsDownOnceHeldWhileHeldAndUpOnce) {
  std::vector<bool> down, held, up;
  for (int frame = 0; frame < 5; ++frame) {
    // One Press lasts until its Release: pressed before frame 1 and released before frame 4, the
    // button is held in frames 1, 2 and 3.
    if (frame == 1) runtime.Press(VrHand::Right, VrButton::Back);
    if (frame == 4) runtime.Release(VrHand::Right, VrButton::Back);
    runtime.BeginFrame();
    // Asking twice in a frame gives the same answer.
    EXPECT_EQ(runtime.WentDown(VrButton::Back, VrDevice::Hand),
              runtime.WentDown(VrButton::Back, VrDevice::Hand));
    down.push_back(runtime.WentDown(VrButton::Back, VrDevice::Hand));
    held.push_back(runtime.Held(VrButton::Back, VrDevice::Hand));
    up.push_back(runtime.WentUp(VrButton::Back, VrDevice::Hand));
    runtime.EndFrame();
  }
  // The edges show in one frame each, down in frame 1 and up in frame 4, where the button no
  // longer counts as held.
  EXPECT_EQ(down, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(held, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(up, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(VrQueries, TheActiveControllerIsTheOneThatPressedLast) {
  Frame();
  // Before anything has been pressed the right controller is the active one.
  EXPECT_EQ(runtime.ActiveController(), VrHand::Right);

  runtime.Press(VrHand::Left, VrButton::Back);
  runtime.BeginFrame();
  EXPECT_EQ(runtime.ActiveController(), VrHand::Left);
  EXPECT_TRUE(runtime.WentDown(VrButton::Back, VrDevice::Active));
  runtime.EndFrame();

  // Holding on the left while the right presses hands the activity over.
  runtime.Press(VrHand::Right, VrButton::PrimaryIndexTrigger);
  runtime.BeginFrame();
  EXPECT_EQ(runtime.ActiveController(), VrHand::Right);
  // Active now stands for the right hand alone, so the Back still held on the left is hidden from
  // it, though the two-handed mask goes on seeing it.
  EXPECT_FALSE(runtime.Held(VrButton::Back, VrDevice::Active));
  EXPECT_TRUE(runtime.Held(VrButton::Back, VrDevice::Hand));
  runtime.EndFrame();
}

TEST_F(VrQueries, TriggersBecomeButtonsWithHysteresis) {
  // The answer at 0.4 depends on the past: after 0.6 the button is still held, and only 0.3 lets
  // it go. Pressing needs more than 0.5, and 0.55 is enough. Without the gap a trigger resting
  // near one threshold would flicker between pressed and released.
  const float pulls[] = {0.5f, 0.6f, 0.4f, 0.3f, 0.55f};
  const bool expected[] = {false, true, true, false, true};
  for (int i = 0; i < 5; ++i) {
    runtime.SetIndexTrigger(VrHand::Left, pulls[i]);
    runtime.SetHandTrigger(VrHand::Right, pulls[i]);
    runtime.BeginFrame();
    EXPECT_EQ(runtime.Held(VrButton::PrimaryIndexTrigger, VrDevice::LHand), expected[i]) << i;
    // The right hand's trigger is asked for under its Secondary name because the mask covers both
    // hands.
    EXPECT_EQ(runtime.Held(VrButton::SecondaryHandTrigger, VrDevice::Hand), expected[i]) << i;
    runtime.EndFrame();
  }

  // A back end that reports only the button reads as a trigger pulled all the way.
  runtime.SetIndexTrigger(VrHand::Right, 0);
  runtime.Press(VrHand::Right, VrButton::PrimaryIndexTrigger);
  // The button overrides the analogue value of 0 set above, and the frame reports a full pull.
  EXPECT_EQ(runtime.BeginFrame().Controller(VrHand::Right).indexTrigger, 1.0f);
  runtime.EndFrame();
}

TEST_F(VrQueries, ThumbsticksReadPerHandAndSetDirectionBits) {
  // The left stick is about 0.22 long and the right about 0.91, so asking for any axis on all
  // devices must return the right one, neither a sum nor the first found.
  runtime.SetThumbstick(VrHand::Left, {-0.2f, 0.1f});
  runtime.SetThumbstick(VrHand::Right, {0.1f, 0.9f});
  runtime.BeginFrame();
  EXPECT_EQ(runtime.Axis(VrAxis::PrimaryThumbstick, VrDevice::RHand), glm::vec2(0.1f, 0.9f));
  EXPECT_EQ(runtime.Axis(VrAxis::PrimaryThumbstick, VrDevice::Hand), glm::vec2(-0.2f, 0.1f));
  EXPECT_EQ(runtime.Axis(VrAxis::SecondaryThumbstick, VrDevice::Hand), glm::vec2(0.1f, 0.9f));
  EXPECT_EQ(runtime.Axis(VrAxis::Any, VrDevice::All), glm::vec2(0.1f, 0.9f)) << "the longest";
  EXPECT_EQ(runtime.Axis(VrAxis::PrimaryTouchpad, VrDevice::Hand), glm::vec2(0));
  // Pushing a stick sets two bits, the thumbstick's own direction and the plain one.
  EXPECT_TRUE(runtime.Held(VrButton::PrimaryThumbstickUp | VrButton::Up, VrDevice::RHand));
  EXPECT_TRUE(runtime.Held(VrButton::SecondaryThumbstickUp, VrDevice::Hand));
  // The left stick's -0.2 is too small a push to set a direction bit.
  EXPECT_FALSE(runtime.Held(VrButton::PrimaryThumbstickLeft | VrButton::Left, VrDevice::Hand));
  runtime.EndFrame();
}

TEST_F(VrQueries, ADisconnectedControllerReadsAsNothingAndAnUntrackedOneStaysPut) {
  runtime.SetGrip(VrHand::Right, {{0.3f, 1.2f, 0.4f}});
  // The grip has to pass through one tracked frame first, as that is the position the controller
  // keeps once tracking is lost.
  Frame();
  runtime.SetTracked(VrHand::Right, false);
  runtime.SetGrip(VrHand::Right, {{9, 9, 9}});
  // The press comes before the disconnection, yet it neither shows in the left hand's buttons nor
  // makes the left controller active.
  runtime.Press(VrHand::Left, VrButton::One);
  runtime.SetConnected(VrHand::Left, false);
  const VrFrame& frame = runtime.BeginFrame();
  EXPECT_EQ(frame.Controller(VrHand::Right).grip.position, glm::vec3(0.3f, 1.2f, 0.4f));
  EXPECT_FALSE(frame.Controller(VrHand::Left).connected);
  EXPECT_FALSE(runtime.Held(VrButton::Any, VrDevice::LHand));
  EXPECT_EQ(runtime.ActiveController(), VrHand::Right);
  runtime.EndFrame();
}

}  // namespace
}  // namespace platform

/*
 * Drives the input layer through a simulated headset: a test sets triggers, sticks or buttons on
 * `runtime`, steps the world, then reads the result through `InputController`, whose answers come
 * from whichever `InputOculus` is installed on it. Edges such as `GetDown` belong to a frame, so
 * where the queries stand between the steps matters. The haptic tests run the other way: a request
 * to the device or to a motion tracker ends up in `runtime.Vibrations()`. That list keeps growing
 * during a test, so sizes and positions in it show what was sent and in which order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "vr/input/controller_motion_tracker.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using platform::VrHand;

// The controller exists before each test body runs, but no back end does. A test that wants input
// has to call `AddOculus` first.
class InputTest : public kordo::testing::VrWorldTest {
 protected:
  InputController& controller = engine::CreateObject("Input").AddComponent<InputController>();

  InputOculus& AddOculus() { return engine::CreateObject("Oculus").AddComponent<InputOculus>(); }
};

TEST_F(InputTest, EventRunsWhileHeldAndOnceAfterRelease) {
  AddOculus();
  std::vector<bool> seen;
  // The query is made inside the callback because `isPressed` answers true only while the event
  // runs. After three held frames the same query outside it gives false.
  controller._InputEvent.Add([&] { seen.push_back(controller.isPressed(MappedButton::Trigger)); });

  runtime.SetIndexTrigger(VrHand::Left, 1);
  Step(3);
  EXPECT_FALSE(controller.isPressed(MappedButton::Trigger)) << "outside the event";
  runtime.SetIndexTrigger(VrHand::Left, 0);
  Step(2);
  // Three held frames give three trues. Of the two frames after the release, the first still
  // raises the event and gives the false, and the second raises nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(controller.inputFlag, 0u);
  EXPECT_EQ(controller.lastInputFlag, 0u);
}

TEST_F(InputTest, BackRaisesTheEventInItsDownFrameAndUnpolledButtonsDoNot) {
  AddOculus();
  int events = 0;
  int backDowns = 0;
  controller._InputEvent.Add([&] {
    ++events;
    if (controller.GetDown(MappedButton::Back, Device::Active)) ++backDowns;
  });

  runtime.Press(VrHand::Right, platform::VrButton::PrimaryShoulder);
  Step(2);
  EXPECT_EQ(events, 0) << "a shoulder button is not among the polled ones";

  runtime.Press(VrHand::Right, platform::VrButton::Back);
  Step();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(backDowns, 1);
  // Back is still held here, so only the count of down edges is checked again, not the count of
  // events.
  Step();
  EXPECT_EQ(backDowns, 1) << "went down once";
}

TEST_F(InputTest, WithoutABackEndEverythingIsQuiet) {
  int events = 0;
  controller._InputEvent.Add([&] { ++events; });
  // Real input is present on the left hand, so the silence below comes from the missing device and
  // not from idle controls.
  runtime.SetIndexTrigger(VrHand::Left, 1);
  runtime.SetThumbstick(VrHand::Left, {1, 0});
  Step(2);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(controller.Get(MappedButton::Trigger, Device::Hand));
  EXPECT_FALSE(controller.GetDown(MappedButton::Trigger, Device::LHand));
  EXPECT_EQ(controller.Get(Axis2D::PrimaryThumbstick, Device::LHand), glm::vec2(0));
}

TEST_F(InputTest, TwoHandedDownAsksEachHandWhileHeldReadsOnePad) {
  AddOculus();
  runtime.SetIndexTrigger(VrHand::Right, 1);
  // A single step puts the queries below in the frame where the trigger went down. A second step
  // would lose the edge that `GetDown` looks for.
  Step();
  // Asked hand by hand, the right trigger is that hand's own index trigger.
  EXPECT_TRUE(controller.GetDown(MappedButton::Trigger, Device::Hand));
  EXPECT_TRUE(controller.GetDown(MappedButton::Trigger, Device::RHand));
  EXPECT_FALSE(controller.GetDown(MappedButton::Trigger, Device::LHand));
  // Held over both hands reads one pad, where the right trigger is the secondary one.
  EXPECT_FALSE(controller.Get(MappedButton::Trigger, Device::Hand));
  EXPECT_TRUE(controller.Get(MappedButton::Trigger, Device::RHand));
  runtime.SetThumbstick(VrHand::Left, {0, 1});
  Step();
  EXPECT_EQ(controller.Get(Axis2D::PrimaryThumbstick, Device::LHand), glm::vec2(0, 1));
  runtime.SetIndexTrigger(VrHand::Right, 0);
  Step();
  EXPECT_TRUE(controller.GetUp(MappedButton::Trigger, Device::RHand));
}

TEST_F(InputTest, LastBackEndToInstallWinsAndDisablingKeepsIt) {
  auto& first = AddOculus();
  auto& second = AddOculus();
  EXPECT_EQ(controller.inputDevice.Get(), &second);
  // Disabling a back end does not hand the controller back to the other one, so `second` stays
  // installed although it is disabled.
  second.SetEnabled(false);
  EXPECT_EQ(controller.inputDevice.Get(), &second);
  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_EQ(controller.inputDevice.Get(), &first) << "installed again each time it is enabled";
}

class HapticTest : public InputTest {
 protected:
  // The base class is built first, so the controller is already there when this device is added.
  InputOculus& device = AddOculus();

  // Reduces the log to hand and amplitude, so that an on and off sequence can be compared without
  // durations and frequencies. An amplitude of 0 is the stop entry.
  std::vector<std::pair<VrHand, float>> Amplitudes() const {
    std::vector<std::pair<VrHand, float>> out;
    for (const auto& v : runtime.Vibrations()) out.emplace_back(v.hand, v.amplitude);
    return out;
  }
};

TEST_F(HapticTest, PulseLastsWholeFramesThenStopsAndFreesTheHand) {
  const double frame = world.time.fixedDeltaTime;
  // The length falls between two frames on purpose. After two frames 2 is less than 2.5 and the
  // pulse goes on; after the third, 3 is past 2.5 and the stop entry is written.
  device.TriggerHapticPulse(Device::LHand, static_cast<float>(2.5 * frame), 0.7f);
  ASSERT_EQ(runtime.Vibrations().size(), 1u);
  EXPECT_FLOAT_EQ(runtime.Vibrations()[0].amplitude, 0.7f);
  EXPECT_EQ(runtime.Vibrations()[0].frequency, 0);
  EXPECT_TRUE(device.leftHaptic);
  Step(2);
  EXPECT_EQ(runtime.Vibrations().size(), 1u) << "two frames are not yet 2.5 frames long";
  Step();
  EXPECT_EQ(Amplitudes(),
            (std::vector<std::pair<VrHand, float>>{{VrHand::Left, 0.7f}, {VrHand::Left, 0}}));
  EXPECT_FALSE(device.leftHaptic);
}

TEST_F(HapticTest, RequestsForBusyHandsAreDropped) {
  device.TriggerHapticPulse(Device::LHand, 0.1f, 1);
  Step();
  device.TriggerHapticPulse(Device::LHand, 0.1f, 1);
  EXPECT_EQ(runtime.Vibrations().size(), 1u) << "the second left request is dropped";

  device.TriggerHapticPulse(Device::RHand, 0.1f, 1);
  // Running 0.2 seconds outlasts both 0.1 second pulses, so both hands are free again. The one
  // second pulse that follows makes only the right hand busy.
  Run(0.2);
  ASSERT_FALSE(device.leftHaptic);
  device.TriggerHapticPulse(Device::RHand, 1, 1);
  const auto before = runtime.Vibrations().size();
  // A request for both hands needs both to be free. The left one is, but the busy right one causes
  // the whole request to be dropped, which is why `leftHaptic` stays false.
  device.TriggerHapticPulse(Device::Hand, 0.1f, 1);
  device.TriggerHapticPulse(Device::Remote, 0.1f, 1);
  EXPECT_EQ(runtime.Vibrations().size(), before) << "neither hand vibrates for Hand";
  EXPECT_FALSE(device.leftHaptic);
}

TEST_F(HapticTest, ZeroLengthPulseSwitchesOnAndOffAtOnce) {
  // No step follows, so the stop entries must be written within this call. The left hand gets its
  // on and off before the right hand starts.
  device.TriggerHapticPulse(Device::Hand, 0, 1);
  EXPECT_EQ(Amplitudes(),
            (std::vector<std::pair<VrHand, float>>{
                {VrHand::Left, 1}, {VrHand::Left, 0}, {VrHand::Right, 1}, {VrHand::Right, 0}}));
  EXPECT_FALSE(device.leftHaptic || device.rightHaptic);
}

TEST_F(HapticTest, TrackerBuzzesItsHandOnTriggerDownAndOnScoredPunches) {
  auto& left = engine::CreateObject("LeftHand").AddComponent<ControllerMotionTracker>();
  left._hand = ControllerMotionTracker::Hand::Left;
  auto& both = engine::CreateObject("Both").AddComponent<ControllerMotionTracker>();
  both._hand = ControllerMotionTracker::Hand::Both;

  runtime.SetIndexTrigger(VrHand::Left, 1);
  Step();
  // Both trackers see the trigger go down, yet there is one entry: the tracker set to `Both` adds
  // none of its own.
  ASSERT_EQ(runtime.Vibrations().size(), 1u);
  EXPECT_EQ(runtime.Vibrations()[0].hand, VrHand::Left);
  EXPECT_FLOAT_EQ(static_cast<float>(runtime.Vibrations()[0].duration), 0.05f);
  // The trigger pulse lasts 0.05 seconds, so 0.1 is enough to end it and free the left hand.
  // Otherwise the punch pulse below would be dropped as a request for a busy hand.
  Run(0.1);
  both.TriggerHapticPulse();
  left.TriggerHapticPulse();
  ASSERT_EQ(runtime.Vibrations().size(), 3u) << "on, off, then the scored punch";
  // Index 0 is the trigger pulse, 1 its stop and 2 the punch, which lasts 0.1 seconds, twice as
  // long as the trigger pulse.
  EXPECT_FLOAT_EQ(static_cast<float>(runtime.Vibrations()[2].duration), 0.1f);
}

TEST_F(HapticTest, HiddenGlovesAndTheTestAvatarSilenceTheTracker) {
  auto& constants = engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
  Step();
  constants.hidegloves = true;
  constants.testAvatar = true;
  auto& glove = engine::CreateObject("RightHand");
  auto& renderer = glove.AddComponent<engine::MeshRenderer>();
  auto& tracker = glove.AddComponent<ControllerMotionTracker>();
  tracker._hand = ControllerMotionTracker::Hand::Right;
  Step();
  EXPECT_FALSE(renderer.IsEnabled());
  tracker.TriggerHapticPulse();
  EXPECT_TRUE(runtime.Vibrations().empty());
}

}  // namespace
}  // namespace Vorta

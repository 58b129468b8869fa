/*
 * Feeds named buttons and axes from a settable fake into the `InputXR` back end and checks what it
 * answers. The fake is reached through the static `InputXR::namedInput`, which every fixture
 * points at its own member. Trigger edges from an axis are worked out while the world steps,
 * whereas held buttons are looked up by name at the moment of the query.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_xr.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

// Named controls whose state the test sets directly.
class FakeNamedInput : public NamedInput {
 public:
  // The transparent comparator `std::less<>` lets `contains` and `find` take a `string_view`
  // without building a `std::string`.
  std::set<std::string, std::less<>> held, down, up;
  std::map<std::string, float, std::less<>> axes;

  bool GetButton(std::string_view name) const override { return held.contains(name); }
  bool GetButtonDown(std::string_view name) const override { return down.contains(name); }
  bool GetButtonUp(std::string_view name) const override { return up.contains(name); }
  // An axis that no test has set reads as 0, like a control at rest.
  float GetAxis(std::string_view name) const override {
    auto it = axes.find(name);
    return it == axes.end() ? 0 : it->second;
  }
};

class InputXRTest : public kordo::testing::VrWorldTest {
 protected:
  InputXRTest() { InputXR::namedInput = &named; }

  FakeNamedInput named;
  InputXR& device = engine::CreateObject("XR").AddComponent<InputXR>();
};

TEST_F(InputXRTest, InstallsOnceTheControllerExists) {
  // The device goes through a frame with no controller to install on and has to try again later.
  // Creating the controller is not enough either: the link appears in the next step.
  Step();
  auto& controller = engine::CreateObject("Input").AddComponent<InputController>();
  EXPECT_FALSE(controller.inputDevice);
  Step();
  EXPECT_EQ(controller.inputDevice.Get(), &device);
}

TEST_F(InputXRTest, TriggerAxisGivesOneFrameOfEdgeAndThresholdHolds) {
  std::vector<bool> downs;
  named.axes["Vorta_PrimaryIndexTrigger"] = 0.5f;
  Step();
  named.axes["Vorta_PrimaryIndexTrigger"] = 0.8f;
  for (int i = 0; i < 3; ++i) {
    Step();
    downs.push_back(device.GetDown(Button::PrimaryIndexTrigger, Device::RHand));
  }
  // The axis goes from 0.5 to 0.8 and crosses the 0.75 threshold once, so only the first of three
  // frames reports the edge although the axis stays high.
  EXPECT_EQ(downs, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(device.Get(Button::PrimaryIndexTrigger, Device::Hand));
  EXPECT_FALSE(device.Get(Button::PrimaryIndexTrigger, Device::LHand)) << "left is secondary";

  named.axes["Vorta_PrimaryIndexTrigger"] = 0.75f;
  Step(3);
  EXPECT_TRUE(device.primaryIndexState) << "exactly the threshold changes nothing";
  named.axes["Vorta_PrimaryIndexTrigger"] = 0.2f;
  Step();
  EXPECT_TRUE(device.GetUp(Button::PrimaryIndexTrigger, Device::Active));
}

TEST_F(InputXRTest, AnswersBackAndTriggerByNameOnly) {
  named.held = {"Vorta_Button6", "Vorta_Button0"};
  struct Case {
    Button button;
    Device device;
    bool held;
  };
  for (const Case& c :
       {Case{Button::Back, Device::LHand, true}, Case{Button::Back, Device::Active, true},
        Case{Button::PrimaryIndexTrigger, Device::LHand, true},  // buttonA
        Case{Button::One, Device::Hand, false}, Case{Button::Back, Device::Remote, false}}) {
    EXPECT_EQ(device.Get(c.button, c.device), c.held) << Bits(c.button) << " " << Bits(c.device);
  }
  // The name is read again on each query, so the change counts at once, without a step.
  device.buttonLBack = "Vorta_Button7";
  EXPECT_FALSE(device.Get(Button::Back, Device::LHand));
  EXPECT_TRUE(device.Get(Button::Back, Device::Hand)) << "the right back button still counts";
}

TEST_F(InputXRTest, LogsTheListedButtonsThatWentDown) {
  kordo::testing::LogCapture log;
  // Both names are down in the same frame, so the missing log entry shows that the device goes by
  // its own list.
  named.down = {"Fire2", "NotListed"};
  Step();
  EXPECT_TRUE(log.Contains("Fire2"));
  EXPECT_FALSE(log.Contains("NotListed"));
}

}  // namespace
}  // namespace Vorta

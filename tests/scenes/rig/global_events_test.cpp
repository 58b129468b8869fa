// The grip angle turning the real rig's gloves, and the message switch with its tutorial rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/objects.h"
#include "rig_fixture.h"
#include "vr/calibration/glove_slider_view.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/events/global_events.h"

namespace kordo::testing {
namespace {

using Zentri::GlobalEvents;
using Zentri::MessagePosition;

// Adds one GlobalEvents to the rig's world from the constructor, so it is there before a test
// builds its rig.
class GlobalEventsTest : public RigTest {
 protected:
  GlobalEventsTest() {
    events = &engine::CreateObject("GlobalEvents").AddComponent<GlobalEvents>();
  }

  float Roll(Vorta::KordoCameraRig& rig, const char* holder) {
    auto* object = Tools::Objects::FindChild(rig.gameObject, holder, true);
    EXPECT_NE(object, nullptr) << holder;
    // A helper that returns a float cannot use ASSERT, so a missing holder is recorded above and 0
    // is returned instead of dereferencing null.
    if (!object) return 0;
    auto z = object->transform.LocalEulerAngles().z;
    // Angles above 180 are folded to their negative equivalents: 348 becomes -12, which is what
    // the left holder shows for a grip of 12.
    return z > 180 ? z - 360 : z;
  }

  GlobalEvents* events = nullptr;
};

TEST_F(GlobalEventsTest, TheGripTurnsTheGlovesAndFollowsTheSliderAndTheProfile) {
  auto& rig = BuildRig();
  events->SetGloveGrip();
  EXPECT_NEAR(Roll(rig, GlobalEvents::kLeftControllerName), -Zentri::kDefaultGripAngle, 1e-3f);
  EXPECT_NEAR(Roll(rig, GlobalEvents::kRightControllerName), Zentri::kDefaultGripAngle, 1e-3f);

  Vorta::ProfileCalibration profile;
  profile.boxingGripAngle = 12;
  *Vorta::ProfileCalibration::current = &profile;
  Vorta::ProfileCalibration::onProfileChanged->Invoke();
  EXPECT_NEAR(Roll(rig, GlobalEvents::kLeftControllerName), -12, 1e-3f);

  // Field and event argument carry the same 40, so the result does not depend on which of them the
  // handler reads.
  profile.boxingGripAngle = 40;
  Vorta::GloveSliderView::onGripChanged->Invoke(40);
  EXPECT_NEAR(Roll(rig, GlobalEvents::kLeftControllerName), -40, 1e-3f);
  EXPECT_NEAR(Roll(rig, GlobalEvents::kRightControllerName), 40, 1e-3f);
  // The glove keeps its own calibrated pose inside the holder.
  EXPECT_NEAR(rig.boxingGloveRight->transform.LocalEulerAngles().z, 0, 1e-3f);
}

TEST_F(GlobalEventsTest, MessagesAreSwitchedOffOutsideTheTutorialOnly) {
  // Needed for the Constants object that BuildRig creates, on which the switch below is set.
  BuildRig();
  std::vector<std::string> shown;
  events->OnDisplayMessage.Add(
      [&](const std::string& text, MessagePosition) { shown.push_back(text); });
  bool teaching = false;
  *GlobalEvents::isTutorial = [&] { return teaching; };

  events->DisplayMessage("MESSAGE_NICEPUNCH", MessagePosition::CENTER);
  (*Zentri::Constants::instance)->DontDisplayMessages = true;
  events->DisplayMessage("hidden", MessagePosition::LEFT);
  // The lambda holds teaching by reference, so this flips the tutorial check for the next call.
  // The switch is still on, and the message passes all the same.
  teaching = true;
  events->DisplayMessage("MESSAGE_TUTORIAL", MessagePosition::BOTH);

  EXPECT_EQ(shown, (std::vector<std::string>{"MESSAGE_NICEPUNCH", "MESSAGE_TUTORIAL"}));
}

TEST_F(GlobalEventsTest, TheExitButtonReachesWhateverTheSceneConnected) {
  int exits = 0;
  events->HandleExitButton();  // nothing connected: nothing happens
  events->exitToMainMenu = [&] { ++exits; };
  events->HandleExitButton();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace kordo::testing

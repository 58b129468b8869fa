/*
 * Covers the components that place the play space and the cameras. Recentring shifts the play
 * space so that the head stands over the origin, and keeps the shift in the profile. The smooth,
 * desktop and recording cameras depend on switches in Constants, which tests set after
 * AddConstants has run its frame. Positions are then compared after stepping or running the world,
 * and the angle blending is checked on its own as a plain function.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/base_input.h"
#include "platform/window/input_state.h"
#include "support/world_fixture.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/cameras/hd_camera_switch.h"
#include "vr/cameras/hmd_clamp.h"
#include "vr/cameras/recenter_room.h"
#include "vr/cameras/smooth_camera_tracker.h"

namespace Vorta {
namespace {

class CamerasTest : public kordo::testing::WorldTest {
 protected:
  Zentri::Constants& AddConstants() {
    auto& constants = engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
    Step();  // its start clears the switches; the test sets them afterwards
    return constants;
  }
};

// A play space with the player's head standing off its centre.
class RecenterTest : public CamerasTest {
 protected:
  RecenterTest() {
    ProfileCalibration::onChanged->Add([this] { ++dirtyMarks; });
    auto& space = engine::CreateObject("PlaySpace");
    space.AddComponent<RecenterRoom>();
    head = &engine::CreateObject("CenterEyeAnchor", &space.transform);
    head->tag = "MainCamera";
    head->AddComponent<engine::Camera>();
    // The local position plays the tracked head pose. Recentring has to leave it alone and move
    // the parent, so the world position is the local one minus the room offset.
    head->transform.SetLocalPosition({0.5f, 1.6f, -0.3f});
    button = &engine::CreateObject("RecenterButton").AddComponent<RecenterRoomUI>();
    ProfileCalibration::current = &profile;
    Step();
  }

  glm::vec3 HeadInWorld() const { return head->transform.Position(); }

  ProfileCalibration profile;
  int dirtyMarks = 0;
  engine::GameObject* head = nullptr;
  RecenterRoomUI* button = nullptr;
};

TEST_F(RecenterTest, RecentringAgainKeepsThePlayerAtTheCentre) {
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    button->OnRecenterRoom();
    Step();
    EXPECT_NEAR(glm::length(HeadInWorld() - glm::vec3(0, 1.6f, 0)), 0, 1e-5f)
        << "centred, the floor neither raised nor lowered";
    // The offset comes from the head's place within the play space, so the second press finds the
    // same value. Measured in the world, it would be zero by then and undo the first press. Height
    // is left out, hence y = 0.
    EXPECT_EQ(profile.roomOffset, glm::vec3(0.5f, 0, -0.3f));
    EXPECT_EQ(dirtyMarks, press);
  }

  // The player steps aside and recentres from there.
  head->transform.SetLocalPosition({0.7f, 1.6f, -0.3f});
  Step();
  // Before this press the head is 0.2 m off centre: 0.7 minus the 0.5 still stored.
  button->OnRecenterRoom();
  Step();
  EXPECT_NEAR(glm::length(HeadInWorld() - glm::vec3(0, 1.6f, 0)), 0, 1e-5f);
}

TEST_F(RecenterTest, AnotherProfileBringsItsOwnOffset) {
  ProfileCalibration other;
  other.roomOffset = {-1, 0, 2};
  ProfileCalibration::current = &other;
  // The event follows the new pointer, so that listeners read the new profile. The head lands at
  // its local position minus the new offset: 0.5 + 1 = 1.5 and -0.3 - 2 = -2.3.
  ProfileCalibration::onProfileChanged->Invoke();
  Step();
  EXPECT_NEAR(glm::length(HeadInWorld() - glm::vec3(1.5f, 1.6f, -2.3f)), 0, 1e-5f);
  EXPECT_EQ(dirtyMarks, 0);
}

TEST(LerpAngle, TakesTheShortWayRound) {
  struct Case {
    float from, to, t, expected;
  };
  // The result is not wrapped: 350 to 10 is a turn of +20, so halfway is 360 and not 0, and 170 to
  // -170 ends at 190. A t of 2 or -1 is held to 1 or 0.
  const Case cases[] = {
      {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 2, 90}, {0, 90, -1, 0}, {170, -170, 1, 190},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LerpAngle(c.from, c.to, c.t), c.expected, 1e-4f) << c.from << " to " << c.to;
  }
}

class SmoothCameraTest : public CamerasTest {
 protected:
  SmoothCameraTest() {
    auto& player = engine::CreateObject("Player");
    player.transform.SetPosition({0, 1.6f, 0});
    // A yaw of 90 degrees turns the player to face +x, so "behind" means towards -x, which an
    // unturned player could not show.
    player.transform.SetLocalEulerAngles({0, 90, 0});
    target = &player.transform;
  }

  SmoothCameraTracker& AddTracker() {
    auto& object = engine::CreateObject("SmoothCamera");
    object.transform.SetPosition({0, 3, -10});
    object.AddComponent<engine::Camera>();
    auto& tracker = object.AddComponent<SmoothCameraTracker>();
    tracker.target = target;
    return tracker;
  }

  engine::Transform* target = nullptr;
};

TEST_F(SmoothCameraTest, OffItStaysDarkAndStill) {
  AddConstants();
  auto& tracker = AddTracker();
  // Five seconds is past the four-second delay, so a camera that is still dark is switched off and
  // not merely late.
  Run(5);
  EXPECT_FALSE(tracker.smoothCam->IsEnabled());
  EXPECT_EQ(tracker.transform.Position(), glm::vec3(0, 3, -10));
}

TEST_F(SmoothCameraTest, OnItComesOnLateAndSettlesBehindThePlayer) {
  auto& constants = AddConstants();
  constants.smoothFollow = true;
  auto& tracker = AddTracker();
  // The two runs bracket the delay: 3.5 seconds is short of four, and one more makes 4.5.
  Run(3.5);
  EXPECT_FALSE(tracker.smoothCam->IsEnabled()) << "not before four seconds";
  Run(1);
  EXPECT_TRUE(tracker.smoothCam->IsEnabled());
  Run(10);
  // The player faces +x: the camera ends 10 m behind along -x and 5 m above the head.
  EXPECT_NEAR(glm::length(tracker.transform.Position() - glm::vec3(-10, 6.6f, 0)), 0, 0.05f);
  EXPECT_NEAR(tracker.transform.EulerAnglesWorld().y, 90, 0.5f);
}

TEST_F(CamerasTest, TheDesktopCameraStaysWhereItIsWanted) {
  struct Case {
    bool hd, editor, follow, active;
  };
  const Case cases[] = {{false, false, false, false},
                        {true, false, false, true},
                        {false, true, false, true},
                        {false, false, true, true}};
  auto& constants = AddConstants();
  // Each case sets the switches first and then makes a new camera, which settles whether it stays
  // active in its first frame. One switch out of three is enough to keep it.
  for (const auto& c : cases) {
    constants.hdDesktopCamera = c.hd;
    constants.workoutEditor = c.editor;
    constants.smoothFollow = c.follow;
    auto& camera = engine::CreateObject("HDCamera");
    camera.AddComponent<HDCameraSwitch>();
    Step();
    EXPECT_EQ(camera.ActiveSelf(), c.active) << c.hd << c.editor << c.follow;
  }
}

TEST_F(CamerasTest, ZeroClampsTheRecordingCameraToTheHeadWhileFilming) {
  auto& constants = AddConstants();
  platform::InputState keys;
  engine::BaseInput::SetState(&keys);
  auto& head = engine::CreateObject("CenterEyeAnchor");
  head.transform.SetPosition({0.1f, 1.6f, 0.2f});
  head.AddComponent<HMDClamp>();
  auto& recorder = engine::CreateObject(HMDClamp::kRecordingCameraName);
  recorder.AddComponent<engine::Camera>();

  // The key is cleared after one frame; left set, the next Step would read it as another press and
  // toggle the clamp again.
  auto pressZero = [&] {
    keys.pressed[static_cast<int>(platform::Key::Num0)] = true;
    Step();
    keys.pressed = {};
  };
  pressZero();  // the flythrough switch is off: nothing happens
  EXPECT_EQ(recorder.transform.Position(), glm::vec3(0));
  constants.videoFlythrough = true;
  pressZero();
  EXPECT_EQ(recorder.transform.Position(), head.transform.Position());
  head.transform.SetPosition({0, 1.5f, 0});
  Step();
  EXPECT_EQ(recorder.transform.Position(), glm::vec3(0, 1.5f, 0)) << "it follows while clamped";
  // The second press toggles the clamp off while the head is still at 1.5 m, so that is where the
  // camera must remain.
  pressZero();
  head.transform.SetPosition({1, 1, 1});
  Step();
  EXPECT_EQ(recorder.transform.Position(), glm::vec3(0, 1.5f, 0)) << "and stays once freed";
  // The input layer holds a pointer to the local keys, so it is taken away before they go out of
  // scope.
  engine::BaseInput::SetState(nullptr);
}

}  // namespace
}  // namespace Vorta

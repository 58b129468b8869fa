// The rig's hands follow the headset's controllers; one that loses tracking stays where it was
// seen last, and the jump when it is found again touches nothing on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vr/rig/rig_tracking.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

class Touches : public engine::Component {
 public:
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

class RigTrackingTest : public kordo::testing::VrWorldTest {
 protected:
  RigTrackingTest() {
    auto& rig = world.CreateObject("Rig");
    world.CreateObject("CenterEyeAnchor", &rig.transform);
    world.CreateObject("LeftHandAnchor", &rig.transform);
    hand = &world.CreateObject("RightHandAnchor", &rig.transform);
    auto& glove = world.CreateObject("Glove", &hand->transform);
    glove.AddComponent<engine::Rigidbody>();
    glove.AddComponent<engine::SphereCollider>().radius = 0.05f;
    rig.AddComponent<RigTracking>();
    auto& cue = world.CreateObject("Cue");
    cue.transform.SetPosition({0.2f, 1.4f, 0.6f});
    auto& box = cue.AddComponent<engine::BoxCollider>();
    box.size = glm::vec3(0.2f);
    box.isTrigger = true;
    touches = &cue.AddComponent<Touches>();
  }
  void Grip(float z) { runtime.SetGrip(platform::VrHand::Right, {{0.2f, 1.4f, z}, {1, 0, 0, 0}}); }

  engine::GameObject* hand = nullptr;
  Touches* touches = nullptr;
};

TEST_F(RigTrackingTest, AHandFoundAgainJumpsWithoutTouchingWhatLiesBetween) {
  Grip(0.2f);
  Step();
  runtime.SetTracked(platform::VrHand::Right, false);
  Grip(1.0f);
  Step(3);
  EXPECT_FLOAT_EQ(hand->transform.Position().z, 0.2f) << "kept where it was seen last";

  runtime.SetTracked(platform::VrHand::Right, true);
  Step();
  EXPECT_FLOAT_EQ(hand->transform.Position().z, 1.0f);
  EXPECT_EQ(touches->enters, 0);

  // A tracked hand that moves as far in one frame does sweep through the cue.
  Grip(0.2f);
  Step();
  EXPECT_EQ(touches->enters, 1);
}

}  // namespace
}  // namespace Vorta

/*
 * Checks the animator from its state machine down to the bones: triggers, bools, fades, looping
 * events, and the inverse kinematics pass that runs after the pose is set. The fixture builds a
 * small rig and a controller, and Quarter advances the virtual clock by 0.25 s and runs one frame,
 * so every expected time is a whole number of quarters. Event names are recorded with their frame
 * number, which pins down when each was raised.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

/// An instructor with an arm: "Idle" holds the fist at x 0, "Jab" throws it to x 1 over 1 s.
class AnimatorTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto idle = std::make_unique<AnimationClip>("idle", true);
    // Curve targets are named by their path below the animator's object, so these must match the
    // names of the objects created further down.
    idle->SetPosition("Arm/Fist", AnimationCurve::Constant(0, 1, 0),
                      AnimationCurve::Constant(0, 1, 0), AnimationCurve::Constant(0, 1, 0));
    auto jab = std::make_unique<AnimationClip>("jab");
    jab->SetPosition("Arm/Fist", AnimationCurve::Linear(0, 0, 1, 1),
                     AnimationCurve::Constant(0, 1, 0), AnimationCurve::Constant(0, 1, 0));
    jab->SetEuler("Arm", AnimationCurve::Constant(0, 1, 0), AnimationCurve::Linear(0, 0, 1, 90),
                  AnimationCurve::Constant(0, 1, 0));
    jab->AddEvent(0.5f, "Impact");
    // The world takes ownership of the clips, and the controller works with the references it
    // hands back.
    auto idleRef = world.Own(std::move(idle));
    auto jabRef = world.Own(std::move(jab));

    controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Left-Jab", ParameterType::Trigger);
    controller->AddParameter("Guard", ParameterType::Bool);
    controller->AddParameter("Speed", ParameterType::Float);
    controller->AddState("Idle", idleRef);
    controller->AddState("Jab", jabRef);
    // This state has no clip; it is there only to be entered and left.
    controller->AddState("Guard");
    controller->AddTransition("Idle", "Jab").If("Left-Jab");
    // The fade starts once the jab has played through to normalized time 1 and then takes 0.5 s,
    // which is two frames.
    controller->AddTransition("Jab", "Idle").ExitTime(1).Duration(0.5f);
    controller->AddAnyStateTransition("Guard").If("Guard");
    controller->AddTransition("Guard", "Idle").IfNot("Guard");

    body = &CreateObject("Instructor");
    auto& arm = CreateObject("Arm", &body->transform);
    fist = &CreateObject("Fist", &arm.transform).transform;
    animator = &body->AddComponent<Animator>();
    animator->SetController(controller);
    // An entry such as "Impact@4" means that the event was raised in frame 4.
    animator->onAnimationEvent.Add([this](const AnimationEvent& e) {
      events.push_back(e.name + "@" + std::to_string(world.time.frameCount));
    });
  }
  /// Frames of 0.25 s.
  void Quarter(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(0.25);
      world.Frame();
    }
  }

  std::shared_ptr<AnimatorController> controller;
  GameObject* body = nullptr;
  Transform* fist = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItTakes) {
  Quarter();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetTrigger("Left-Jab");
  Quarter();
  EXPECT_EQ(animator->CurrentStateName(), "Jab");
  // The frame that takes the transition enters the new state at time 0, and the clip first
  // advances in the frame after.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
  Quarter(2);
  EXPECT_FLOAT_EQ(fist->LocalPosition().x, 0.5f);
  EXPECT_NEAR(fist->Parent()->LocalEulerAngles().y, 45, 1e-3f) << "Euler curves turn the arm";
  // The jab is entered in frame 2 and reaches 0.5 s two frames later, so its event falls in frame
  // 4.
  EXPECT_EQ(events, std::vector<std::string>{"Impact@4"});

  // After its exit time the jab fades back to idle over 0.5 s; the trigger was used up.
  Quarter(2);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->NextStateName(), "Idle");
  Quarter();
  EXPECT_FLOAT_EQ(animator->TransitionProgress(), 0.5f);
  // The fade began at frame 6 and is 0.25 / 0.5 = half done. The jab does not loop and holds x at
  // 1, so the blend is 0.5 * 1 + 0.5 * 0.
  EXPECT_NEAR(fist->LocalPosition().x, 0.5f, 1e-5f) << "half the held jab, half idle";
  Quarter();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(fist->LocalPosition().x, 0);
  Quarter(4);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "no trigger is left to jab again";
}

TEST_F(AnimatorTest, AnyStateTransitionsFollowABool) {
  animator->SetBool("Guard", true);
  Quarter();
  EXPECT_EQ(animator->CurrentStateName(), "Guard");
  EXPECT_TRUE(animator->GetBool("Guard"));
  Quarter(3);
  // A transition from any state also applies to Guard itself, so without a guard against re-entry
  // it would restart every frame while the bool is set.
  EXPECT_EQ(animator->CurrentStateName(), "Guard") << "the bool stays, and Guard is not re-entered";
  animator->SetBool("Guard", false);
  Quarter();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayAndCrossFadeByName) {
  animator->Play("Jab", 0.5f);
  Quarter();
  // Unlike a state entered by a transition, one started by Play advances in the next frame: 0.5 +
  // 0.25 = 0.75.
  EXPECT_FLOAT_EQ(fist->LocalPosition().x, 0.75f);
  animator->CrossFade("Idle", 1);
  Quarter(2);
  EXPECT_FLOAT_EQ(animator->TransitionProgress(), 0.5f);
  EXPECT_NEAR(fist->LocalPosition().x, 0.5f, 1e-5f) << "the jab has ended at 1, idle holds 0";
  EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
  // Unknown names and a parameter used as the wrong type both throw, while resetting a trigger
  // that was never set is allowed.
  EXPECT_THROW(animator->SetBool("Left-Jab", true), std::invalid_argument) << "it is a trigger";
  EXPECT_THROW(animator->SetFloat("Tempo", 1), std::invalid_argument);
  animator->ResetTrigger("Left-Jab");
}

TEST_F(AnimatorTest, ALoopingClipRaisesItsEventsEveryPassAndTurnsByQuaternion) {
  auto sway = std::make_unique<AnimationClip>("sway", true);
  const glm::quat half = Euler(0, 0, 90);
  // Each component is interpolated separately. Halfway that gives z 0.354 and w 0.854, a
  // quaternion of length 0.92, so the comparison with the slerp only holds if the animator
  // normalizes the result.
  sway->SetRotation(
      "Arm", AnimationCurve::Linear(0, 0, 1, half.x), AnimationCurve::Linear(0, 0, 1, half.y),
      AnimationCurve::Linear(0, 0, 1, half.z), AnimationCurve::Linear(0, 1, 1, half.w));
  sway->AddEvent(0, "Step");
  auto swayController = std::make_shared<AnimatorController>();
  swayController->AddState("Sway", world.Own(std::move(sway)));
  animator->SetController(swayController);
  Quarter(2);
  EXPECT_NEAR(
      glm::dot(fist->Parent()->LocalRotation(), glm::slerp(glm::quat(1, 0, 0, 0), half, 0.5f)), 1,
      1e-3f);
  Quarter(7);
  // An event at time 0 is raised in the first frame and again when the clip wraps, at 1 s in frame
  // 4 and at 2 s in frame 8. Nine frames make 2.25 passes, as the normalized time keeps counting
  // across loops.
  EXPECT_EQ(events, (std::vector<std::string>{"Step@1", "Step@4", "Step@8"}));
  EXPECT_NEAR(animator->NormalizedTime(), 2.25f, 1e-5f);
}

TEST_F(AnimatorTest, TheIKPassPullsAHandChainOntoItsGoal) {
  auto& arm = *fist->Parent();
  auto& hand = CreateObject("Hand", fist);
  hand.transform.SetLocalPosition({0.3f, 0, 0});
  animator->SetIKChain(IKGoal::LeftHand, arm, *fist, hand.transform);
  const glm::vec3 goal{0.2f, 0.2f, 0};
  int passes = 0;
  animator->onAnimatorIK.Add([&](int layer) {
    EXPECT_EQ(layer, 0);
    ++passes;
    // The goal and its weight are set inside the callback, which is raised once per frame for the
    // layer.
    animator->SetIKPosition(IKGoal::LeftHand, goal);
    animator->SetIKPositionWeight(IKGoal::LeftHand, 1);
  });
  // Playing from 0.25 puts the fist at x 0.5 after one frame, giving bones of 0.5 and 0.3. They
  // reach distances from 0.2 to 0.8, and the goal is 0.28 away. In Idle the fist would lie on the
  // arm's origin and leave the first bone without length.
  animator->Play("Jab", 0.25f);
  Quarter();
  EXPECT_EQ(passes, 1);
  EXPECT_NEAR(glm::distance(hand.transform.Position(), goal), 0, 1e-4f);
}

}  // namespace
}  // namespace engine

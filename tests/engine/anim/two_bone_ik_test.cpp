/*
 * Checks a two-bone solver, first as a pure function on poses and then through the component that
 * applies it to transforms. SolveTwoBoneIK takes a pose, a target and a bend hint and returns a
 * new pose, so the constant arm can be reused by the solver tests. The component does its work
 * during a world frame, hence the Step before each look at the transforms.
 */
#include "engine/anim/two_bone_ik.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

// A straight arm of 0.3 + 0.25 m along x from the shoulder at the origin.
const TwoBonePose kArm{{0, 0, 0}, {0.3f, 0, 0}, {0.55f, 0, 0}};

// The lengths repeat those of kArm and must change with it.
void ExpectLengthsKept(const TwoBonePose& pose) {
  EXPECT_NEAR(glm::length(pose.lower - pose.upper), 0.3f, 1e-4f);
  EXPECT_NEAR(glm::length(pose.end - pose.lower), 0.25f, 1e-4f);
}

TEST(TwoBoneIKSolver, ReachesTargetsWithinReachAndKeepsLengths) {
  // The bones can reach distances from 0.3 - 0.25 = 0.05 to 0.55; the last target, at 0.06, lies
  // just inside the folded limit.
  const glm::vec3 targets[] = {
      {0.3f, 0.2f, 0.1f}, {0, 0, 0.5f}, {-0.2f, -0.1f, 0.2f}, {0.06f, 0, 0}};
  for (const auto& target : targets) {
    const auto pose = SolveTwoBoneIK(kArm, target, {0, -1, 0});
    ExpectLengthsKept(pose);
    EXPECT_NEAR(glm::distance(pose.end, target), 0, 1e-4f)
        << target.x << " " << target.y << " " << target.z;
    EXPECT_EQ(pose.upper, kArm.upper);
  }
}

TEST(TwoBoneIKSolver, BendsTowardsTheHint) {
  const glm::vec3 target{0.4f, 0, 0};
  for (const glm::vec3 hint : {glm::vec3(0, -1, 0), glm::vec3(0, 0, 1)}) {
    const auto pose = SolveTwoBoneIK(kArm, target, hint);
    ExpectLengthsKept(pose);
    // For a target at 0.4 the elbow sits about 0.187 off the shoulder-hand line. Both hints are
    // perpendicular to x, so the dot product measures just that offset.
    EXPECT_GT(glm::dot(pose.lower - glm::vec3(0.2f, 0, 0), hint), 0.1f)
        << "the elbow points where the hint is";
  }
}

TEST(TwoBoneIKSolver, AnUnreachableTargetGetsAStraightArm) {
  const glm::vec3 target{0, 2, 0};
  const auto pose = SolveTwoBoneIK(kArm, target, {0, 0, 1});
  ExpectLengthsKept(pose);
  // The arm points straight at the target: elbow at 0.3, hand at 0.55 along y.
  EXPECT_NEAR(glm::distance(pose.lower, {0, 0.3f, 0}), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(pose.end, {0, 0.55f, 0}), 0, 1e-4f);
  const auto atShoulder = SolveTwoBoneIK(kArm, {0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(atShoulder.end, kArm.end) << "no direction to reach in: left as it is";
}

class TwoBoneIKComponent : public kordo::testing::WorldTest {};

TEST_F(TwoBoneIKComponent, PullsTheHandOntoTheTargetByItsWeight) {
  auto& shoulder = CreateObject("shoulder");
  auto& elbow = CreateObject("elbow", &shoulder.transform);
  auto& hand = CreateObject("hand", &elbow.transform);
  auto& goal = CreateObject("goal");
  elbow.transform.SetLocalPosition({0.3f, 0, 0});
  hand.transform.SetLocalPosition({0.25f, 0, 0});
  goal.transform.SetPosition({0.2f, 0.3f, 0.1f});
  auto& ik = shoulder.AddComponent<TwoBoneIK>();
  ik.upper = shoulder.transform;
  ik.lower = elbow.transform;
  ik.end = hand.transform;
  ik.target = goal.transform;
  // At weight 0 the hand must stay at 0.3 + 0.25 along x, which proves that the later move comes
  // from the weight.
  ik.weight = 0;
  Step();
  EXPECT_NEAR(glm::distance(hand.transform.Position(), {0.55f, 0, 0}), 0, 1e-5f);
  ik.weight = 1;
  Step();
  EXPECT_NEAR(glm::distance(hand.transform.Position(), goal.transform.Position()), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(elbow.transform.Position(), shoulder.transform.Position()), 0.3f,
              1e-4f);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a follower turns scene nodes into a timed path and how its key flies the recording
 * camera along it. The first tests call SetupSplineInterpolator directly and read the nodes it
 * leaves in the path, open and closed; the last one runs the world with a simulated key. The
 * follower and the path sit on the same object, whose position the camera copies while the flight
 * is on.
 */
#include "debug/tools/spline_follower.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/base_input.h"
#include "support/world_fixture.h"

namespace Zentri::Robot {
namespace {

class SplineFollowerTest : public kordo::testing::WorldTest {
 protected:
  engine::GameObject& object = engine::CreateObject("Follower");
  SplineInterpolator& path = object.AddComponent<SplineInterpolator>();
  SplineFollower& follower = object.AddComponent<SplineFollower>();

  std::vector<engine::Transform*> Nodes(int count) {
    std::vector<engine::Transform*> nodes;
    for (int i = 0; i < count; ++i) {
      auto& node = engine::CreateObject("Node");
      // The nodes zigzag in z and each is turned 10 degrees further than the one before, so
      // neighbours differ in both direction and rotation and a mix-up would show.
      node.transform.SetPosition({static_cast<float>(i), 1, static_cast<float>(i % 2)});
      node.transform.SetRotation(glm::angleAxis(glm::radians(10.0f * i), glm::vec3(0, 1, 0)));
      nodes.push_back(&node.transform);
    }
    return nodes;
  }

  /// The times of the nodes as given, without the control nodes the path adds around them.
  std::vector<float> GivenTimes(int count) const {
    std::vector<float> times;
    // A closed path has one control node ahead of the given ones. Five given nodes then sit at
    // indices 1 to 5, and the return to the first is at 6.
    const int first = follower.autoClose ? 1 : 0;
    for (int i = first; i < first + count; ++i) times.push_back(path.mNodes[i].Time);
    return times;
  }
};

TEST_F(SplineFollowerTest, SpreadsTheDurationOverTheNodesAndClosesTheLoopAtItsEnd) {
  const auto nodes = Nodes(5);
  follower.SetupSplineInterpolator(path, nodes);
  // An open path of five nodes has four gaps, 10 / 4 = 2.5 each. Closing it adds the way back as a
  // fifth gap, so each shrinks to 2 and the loop still ends at 10.
  EXPECT_EQ(GivenTimes(5), (std::vector<float>{0, 2.5f, 5, 7.5f, 10}));

  follower.autoClose = true;
  follower.SetupSplineInterpolator(path, nodes);
  EXPECT_EQ(GivenTimes(5), (std::vector<float>{0, 2, 4, 6, 8}));
  EXPECT_EQ(path.mEndPointsMode, SplineInterpolator::eEndPointsMode::AUTOCLOSED);
  EXPECT_EQ(path.mNodes[6].Time, 10) << "the first node again, where the loop closes";
  EXPECT_EQ(path.mNodes[6].Point, nodes[0]->Position());
}

TEST_F(SplineFollowerTest, TangentsLookAtTheNextNodeAndTheLastKeepsItsOwnUnlessClosed) {
  const auto nodes = Nodes(3);
  follower.OrientationMode = SplineFollower::eOrientationMode::TANGENT;
  follower.SetupSplineInterpolator(path, nodes);
  const auto towardsNext = glm::normalize(nodes[1]->Position() - nodes[0]->Position());
  EXPECT_NEAR(glm::dot(path.mNodes[0].Rot * glm::vec3(0, 0, 1), towardsNext), 1, 1e-5f);
  // A quaternion and its negative are the same rotation, so the dot product is compared by its
  // absolute value.
  EXPECT_NEAR(std::abs(glm::dot(path.mNodes[2].Rot, nodes[2]->Rotation())), 1, 1e-5f);

  follower.autoClose = true;
  follower.SetupSplineInterpolator(path, nodes);
  const auto backToFirst = glm::normalize(nodes[0]->Position() - nodes[2]->Position());
  // Index 3 is the third given node, moved up by the leading control node.
  EXPECT_NEAR(glm::dot(path.mNodes[3].Rot * glm::vec3(0, 0, 1), backToFirst), 1, 1e-5f);

  follower.OrientationMode = SplineFollower::eOrientationMode::NODE;
  follower.SetupSplineInterpolator(path, nodes);
  EXPECT_NEAR(std::abs(glm::dot(path.mNodes[2].Rot, nodes[1]->Rotation())), 1, 1e-5f);
}

TEST_F(SplineFollowerTest, ItsKeyFliesTheRecordingCameraAndAgainLeavesItWhereItIs) {
  platform::InputState keys;
  engine::BaseInput::SetState(&keys);
  // The follower is given no camera and finds this one by its name.
  auto& recorder = engine::CreateObject(SplineFollower::kRecordingCameraName);
  recorder.AddComponent<engine::Camera>();
  recorder.SetActive(false);  // as it is until something films
  for (auto* node : Nodes(3)) follower.splineNodes.emplace_back(node->gameObject);
  follower.duration = 4;
  // The key is down for one Step only, so each call counts as a single press.
  auto press = [&] {
    keys.pressed[static_cast<int>(follower.triggerKey)] = true;
    Step();
    keys.pressed = {};
  };
  Step();
  EXPECT_FALSE(follower.running);

  press();
  EXPECT_TRUE(follower.running);
  EXPECT_TRUE(recorder.ActiveInHierarchy());
  // Three nodes over 4 s are 2 s apart, so after two seconds the object should be near the middle
  // node at x 1. The tolerance of 0.2 leaves room for the frame of the press itself.
  Run(2);
  const auto midway = recorder.transform.Position();
  EXPECT_EQ(midway, object.transform.Position());
  EXPECT_NEAR(midway.x, 1, 0.2f) << "half way along, at the middle node";

  press();
  EXPECT_FALSE(follower.running);
  const auto stopped = recorder.transform.Position();
  Run(1);
  EXPECT_NE(object.transform.Position(), stopped) << "the path runs on";
  EXPECT_EQ(recorder.transform.Position(), stopped) << "the camera stays where it stopped";
  engine::BaseInput::SetState(nullptr);
}

}  // namespace
}  // namespace Zentri::Robot

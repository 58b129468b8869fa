/*
 * Drives an object along timed nodes on a virtual clock and checks where it is after each frame. A
 * run follows a strict order: reset, add points, choose a mode, start, then let frames advance it;
 * calls out of order throw. Runs end once or loop, and the state text and current index show how
 * far they have come. The later tests query the curve directly by time and check the rotation and
 * easing maths it rests on.
 */
#include "rhythm/splines/spline_interpolator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "rhythm/splines/math_utils.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::MathUtils;
using Zentri::SplineInterpolator;
using Wrap = SplineInterpolator::eWrapMode;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SplineInterpolatorTest : public WorldTest {
 protected:
  SplineInterpolator& path = world.CreateObject("Camera").AddComponent<SplineInterpolator>();
  int ended = 0;

  SplineInterpolatorTest() {
    // Without this a frame of several seconds could be cut short, and the times below would no
    // longer match the nodes.
    world.time.maximumDeltaTime = 10;  // the long frames below are meant whole
    Step();                            // the component has started; runs begin on the next frame
  }

  // The reset comes first because points cannot be added once a run has started. The nodes form a
  // right-angled corner at times 0, step and 2 × step.
  void ThreeNodes(float step = 1) {
    path.Reset();
    path.AddPoint({0, 0, 0}, glm::quat(1, 0, 0, 0), 0, {0, 1});
    path.AddPoint({1, 0, 0}, glm::quat(1, 0, 0, 0), step, {0, 1});
    path.AddPoint({1, 0, 1}, glm::quat(1, 0, 0, 0), 2 * step, {0, 1});
  }
  void Frame(double seconds) {
    clock.Advance(seconds);
    world.Frame();
  }
  glm::vec3 Where() const { return path.transform.Position(); }
};

TEST_F(SplineInterpolatorTest, AOneShotRunPassesEachNodeOnTimeAndStopsOnTheLast) {
  ThreeNodes();
  path.StartInterpolation([this] { ++ended; }, false, Wrap::ONCE);
  Frame(0.5);
  const glm::vec3 halfway = Where();
  // The curve need not be at exactly 0.5 here, since the corner ahead bends it, so only a range is
  // checked.
  EXPECT_GT(halfway.x, 0.1f);
  EXPECT_LT(halfway.x, 0.9f);
  Frame(0.5);
  ExpectNear(Where(), {1, 0, 0});
  Frame(1.0);
  EXPECT_EQ(path.mState, "Stopped");
  ExpectNear(Where(), {1, 0, 1});
  // An extra frame after the stop shows that the callback has run exactly once and is not
  // repeated.
  Frame(1.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(SplineInterpolatorTest, ALoopStartsAgainFromTheFirstNode) {
  ThreeNodes();
  // The callback is optional.
  path.StartInterpolation(nullptr, false, Wrap::LOOP);
  Frame(1.0);
  // The frames add up to 2 s, the time of the last node, so the run wraps and the object is
  // already back at the first node in this same frame. Index 1 stands for the first segment.
  Frame(1.0);  // the end: back to the start
  EXPECT_EQ(path.mState, "Loop");
  ExpectNear(Where(), {0, 0, 0});
  EXPECT_EQ(path.mCurrentIdx, 1);
  Frame(0.5);
  EXPECT_GT(Where().x, 0.1f) << "and on along the first segment";
}

TEST_F(SplineInterpolatorTest, ALongFrameAdvancesOneSegmentAtATime) {
  ThreeNodes();
  path.AddPoint({2, 0, 1}, glm::quat(1, 0, 0, 0), 3, {0, 1});
  path.StartInterpolation([this] { ++ended; }, false, Wrap::ONCE);
  // The clock reaches the end time of 3 at once, but the index moves on by one per frame: 1 to 2,
  // then 2 to 3, and only the third frame ends the run. The two tiny frames exist to give it those
  // turns.
  Frame(3.0);
  EXPECT_EQ(path.mCurrentIdx, 2);
  Frame(0.001);
  EXPECT_EQ(path.mCurrentIdx, 3);
  EXPECT_EQ(ended, 0);
  Frame(0.001);
  EXPECT_EQ(ended, 1);
}

TEST_F(SplineInterpolatorTest, MisuseFailsWithItsMessage) {
  // Only logic errors are caught. A call that does not throw returns "no error", so it shows up as
  // a plain mismatch in the comparison.
  const auto message = [](auto&& call) {
    try {
      call();
    } catch (const std::logic_error& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  path.AddPoint({0, 0, 0}, {}, 0, {0, 1});
  // One point is too few, yet the state has already changed when the error is thrown. That is why
  // each later call is refused as if a run were active, until a reset.
  EXPECT_EQ(message([&] { path.StartInterpolation(nullptr, true, Wrap::ONCE); }),
            "Invalid number of points");
  EXPECT_EQ(path.mState, "Once") << "a failed start keeps its state";
  EXPECT_EQ(message([&] { path.AddPoint({}, {}, 1, {0, 1}); }), "Cannot add points after start");
  EXPECT_EQ(message([&] { path.SetAutoCloseMode(3); }), "Cannot change mode after start");
  EXPECT_EQ(message([&] { path.SetExplicitMode(); }), "Cannot change mode after start");
  EXPECT_EQ(message([&] { path.StartInterpolation(nullptr, true, Wrap::ONCE); }),
            "First reset, add points and then call here");

  // The reset inside clears the failed start. Three nodes suffice for the default mode, as the
  // earlier runs show, but not for explicit mode.
  ThreeNodes();
  path.SetExplicitMode();
  EXPECT_EQ(message([&] { path.StartInterpolation(nullptr, false, Wrap::ONCE); }),
            "Invalid number of points");
}

TEST_F(SplineInterpolatorTest, AClosedPathReturnsSmoothlyThroughItsFirstNode) {
  path.Reset();
  const glm::vec3 square[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  for (int i = 0; i < 4; ++i) path.AddPoint(square[i], {}, static_cast<float>(i), {0, 1});
  // The closing time must lie after the last node's 3. With 4, the side back to the first node
  // takes one second like the others.
  path.SetAutoCloseMode(4);
  path.StartInterpolation(nullptr, false, Wrap::LOOP);
  // The four nodes given have become seven by the time the run starts, so indices into this list
  // do not match the order of adding.
  ASSERT_EQ(path.mNodes.size(), 7u);
  ExpectNear(path.GetHermiteAtTime(4), {0, 0, 0});
  ExpectNear(path.GetHermiteAtTime(3), {0, 0, 1});
  // Symmetric about the diagonal x = z: the last side mirrors the first.
  const glm::vec3 first = path.GetHermiteAtTime(0.5f);
  const glm::vec3 last = path.GetHermiteAtTime(3.5f);
  // Swapping x and z reflects in the diagonal. Time 3.5 is as far before the first node as 0.5 is
  // after it, so the reflected points coincide.
  ExpectNear({last.z, last.y, last.x}, first);
  // Times before the first node hold its position.
  ExpectNear(path.GetHermiteAtTime(-1), {0, 0, 0});
}

TEST_F(SplineInterpolatorTest, RotationsTurnTheShortWayThroughTheNodes) {
  path.Reset();
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  path.AddPoint({0, 0, 0}, glm::quat(1, 0, 0, 0), 0, {0, 1});
  // A quaternion and its negative describe the same rotation. Unless the sign is aligned with the
  // previous node, the blend would turn the long way round.
  path.AddPoint({1, 0, 0}, -quarter, 1, {0, 1});  // the same turn from the other hemisphere
  path.StartInterpolation(nullptr, true, Wrap::ONCE);
  Frame(0.5);
  const glm::quat half = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  // Half of the one-second segment gives half of 90 degrees. The absolute value accepts either
  // sign of the result.
  EXPECT_NEAR(std::abs(glm::dot(path.transform.Rotation(), half)), 1.0f, 1e-4f);
}

TEST(MathUtilsTest, EasingAndQuaternionHelpersKeepTheirIdentities) {
  // With the bounds 0 and 1 there is no easing phase, so the input comes back unchanged.
  for (float t : {0.0f, 0.3f, 1.0f}) EXPECT_NEAR(MathUtils::Ease(t, 0, 1), t, 1e-6f);
  EXPECT_NEAR(MathUtils::Ease(1, 0.3f, 0.7f), 1, 1e-6f);
  EXPECT_LT(MathUtils::Ease(0.1f, 0.3f, 0.7f), 0.1f) << "slow in";

  const glm::quat a = glm::angleAxis(0.4f, glm::normalize(glm::vec3(1, 2, 3)));
  const glm::quat b = glm::angleAxis(1.3f, glm::normalize(glm::vec3(-1, 0, 2)));
  const glm::quat mid = MathUtils::Slerp(a, b, 0.5f);
  const glm::quat reference = glm::slerp(a, b, 0.5f);
  // For unit quaternions a dot product of 1 means equal, sign included.
  EXPECT_NEAR(glm::dot(mid, reference), 1, 1e-5f);
  // Logarithm and exponential must undo each other.
  const glm::quat back = MathUtils::GetQuatExp(MathUtils::GetQuatLog(a));
  EXPECT_NEAR(glm::dot(back, a), 1, 1e-5f);
  EXPECT_NEAR(MathUtils::GetQuatLength(b), 1, 1e-6f);
  // A squad through one rotation stays on it.
  const glm::quat s = MathUtils::GetSquadIntermediate(a, a, a);
  EXPECT_NEAR(glm::dot(MathUtils::GetQuatSquad(0.3f, a, a, s, s), a), 1, 1e-5f);
}

}  // namespace
}  // namespace kordo::testing

/*
 * Checks a spline built from cubic curves joined end to end, and the formulas beneath it.
 * Neighbouring curves share a joint, so n curves use 3n + 1 points and n + 1 modes. One parameter
 * from 0 to 1 is split evenly over the curves, and length and closest point are approximated from
 * evenly spaced parameter samples. Editing a joint also moves the handles beside it.
 */
#include "rhythm/splines/bezier_spline.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "rhythm/splines/bezier.h"

namespace Zentri {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

/// Two curves: a bend up in y, then one along x.
BezierSpline TwoCurves() {
  BezierSpline spline;
  // Points 0, 3 and 6 are joints and the others are handles. Point 3 ends the first curve and
  // starts the second.
  spline.points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {3, 0, 0}};
  spline.modes = {BezierSpline::BezierControlPointMode::Free,
                  BezierSpline::BezierControlPointMode::Free,
                  BezierSpline::BezierControlPointMode::Free};
  return spline;
}

TEST(BezierSplineTest, TheParameterRunsOverAllCurvesAndClampsAtTheEnds) {
  const BezierSpline spline = TwoCurves();
  ASSERT_EQ(spline.CurveCount(), 2);
  ExpectNear(spline.GetPoint(1), {3, 0, 0});
  ExpectNear(spline.GetPoint(5), {3, 0, 0});
  ExpectNear(spline.GetPoint(-1), {0, 0, 0});
  // With two curves 0.5 falls on the shared joint, and 0.25 is halfway along the first.
  ExpectNear(spline.GetPoint(0.5f), {1, 0, 0});
  // The middle of the first curve: (p0 + 3 p1 + 3 p2 + p3) / 8.
  ExpectNear(spline.GetPoint(0.25f), {0.5f, 0.75f, 0});
  // Velocity is per curve: the first curve starts straight up at three times its handle.
  ExpectNear(spline.GetVelocity(0), {0, 3, 0});
  ExpectNear(spline.GetDirection(0), {0, 1, 0});
  // At the end it is three times the last handle's offset: 3 × ((3, 0, 0) − (2, −1, 0)).
  ExpectNear(spline.GetVelocity(1), {3, 3, 0});

  BezierSpline still;
  still.points = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  // Coinciding points give zero velocity, which must yield a zero direction and not a division by
  // zero.
  ExpectNear(still.GetDirection(0.5f), {0, 0, 0});
}

TEST(BezierSplineTest, LengthAndClosestPointSampleAtTheirPrecision) {
  const BezierSpline straight;  // the default: (0,0,0) to (0,0,3)
  // A precision of n samples the parameters 0, 1/n up to (n − 1)/n. One sample spans no distance,
  // and four cover three quarters of the 3 units, which is 2.25.
  EXPECT_EQ(straight.GetLength(1), 0);
  EXPECT_NEAR(straight.GetLength(2), 1.5f, 1e-5f);
  EXPECT_NEAR(straight.GetLength(4), 2.25f, 1e-5f) << "the last stretch is not counted";
  EXPECT_EQ(straight.GetLength(-3), 0);

  // The samples lie at z = 0, 0.75, 1.5 and 2.25, and 1.6 is nearest to 1.5. The offset in x and y
  // adds the same to every distance.
  ExpectNear(straight.GetClosestPointZ({5, 5, 1.6f}, 4), {0, 0, 1.5f});
  ExpectNear(straight.GetClosestPointZ({0, 0, 9}, 4), {0, 0, 2.25f});  // the end is not sampled
  ExpectNear(straight.GetClosestPointZ({0, 0, -1}, 4), {0, 0, 0});
}

TEST(BezierSplineTest, EditingMovesHandlesWithTheirPointAndKeepsModesPerJoint) {
  BezierSpline spline;
  spline.AddCurve();
  ASSERT_EQ(spline.ControlPointCount(), 7);
  ExpectNear(spline.GetControlPoint(6), {0, 0, 6});
  EXPECT_EQ(spline.modes.size(), 3u);

  // The joint moves by (1, 0, 0) and both neighbouring handles shift by the same amount. An end
  // point has just one handle to take along.
  spline.SetControlPoint(3, {1, 0, 3});
  ExpectNear(spline.GetControlPoint(2), {1, 0, 2});
  ExpectNear(spline.GetControlPoint(4), {1, 0, 4});
  spline.SetControlPoint(4, {0, 0, 4});  // a handle moves alone
  ExpectNear(spline.GetControlPoint(3), {1, 0, 3});
  spline.SetControlPoint(6, {0, 1, 6});
  ExpectNear(spline.GetControlPoint(5), {0, 1, 5});

  // The joint is (index + 1) / 3 in whole numbers: points 2, 3 and 4 give 1, while point 1 gives 0
  // and keeps its own mode.
  spline.SetControlPointMode(4, BezierSpline::BezierControlPointMode::Mirrored);
  EXPECT_EQ(spline.GetControlPointMode(2), BezierSpline::BezierControlPointMode::Mirrored)
      << "points 2, 3 and 4 share a joint";
  EXPECT_EQ(spline.GetControlPointMode(1), BezierSpline::BezierControlPointMode::Free);

  spline.Reset();
  EXPECT_EQ(spline.ControlPointCount(), 4);
}

TEST(BezierTest, TheQuadraticDerivativeIsNotClamped) {
  const glm::vec3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0};
  ExpectNear(Bezier::GetPoint(a, b, c, 2), c);
  // The point is clamped to the end of the curve, but this slope is extrapolated: 2 × (1 − 2) ×
  // (1, 0, 0) + 2 × 2 × (0, 1, 0) = (−2, 4, 0). The cubic form does clamp, so 2 and 1 agree.
  ExpectNear(Bezier::GetFirstDerivative(a, b, c, 2), {-2, 4, 0});
  ExpectNear(Bezier::GetFirstDerivative(a, b, a, c, 2), Bezier::GetFirstDerivative(a, b, a, c, 1));
}

}  // namespace
}  // namespace Zentri

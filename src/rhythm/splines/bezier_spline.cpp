/*
 * Evaluates a chain of cubic curves in which neighbours share an end point. CurveAt turns a
 * parameter for the whole chain into a first point index and a local parameter, which GetPoint and
 * GetVelocity pass to Bezier. AddCurve and Reset keep points and modes in step: three more points
 * need one more mode.
 */
#include "rhythm/splines/bezier_spline.h"

#include <algorithm>
#include <cmath>

#include "rhythm/splines/bezier.h"

namespace Zentri {

void BezierSpline::SetControlPoint(int index, glm::vec3 point) {
  // Each third point joins curves, and its neighbours are its handles. Moving point 3 shifts 2 and
  // 4 by the same amount, which keeps the tangents there.
  if (index % 3 == 0) {
    const glm::vec3 delta = point - points.at(index);
    if (index > 0) points[index - 1] += delta;
    if (index + 1 < ControlPointCount()) points[index + 1] += delta;
  }
  points.at(index) = point;
}

BezierSpline::BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
  // A joint and its handles share one mode: indices 2, 3 and 4 all give 1.
  return modes.at((index + 1) / 3);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
  modes.at((index + 1) / 3) = mode;
}

int BezierSpline::CurveAt(float& t) const {
  // The end needs its own branch, since the general path would step to a curve beyond the last
  // one.
  if (t >= 1) {
    t = 1;
    return ControlPointCount() - 4;
  }
  const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
  // With two curves, t = 0.75 gives s = 1.5: curve 1, local t 0.5, first point 3.
  const int curve = static_cast<int>(s);
  t = s - static_cast<float>(curve);
  return curve * 3;
}

glm::vec3 BezierSpline::GetPoint(float t) const {
  const int i = CurveAt(t);
  return Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t);
}

glm::vec3 BezierSpline::GetVelocity(float t) const {
  const int i = CurveAt(t);
  return Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], t);
}

glm::vec3 BezierSpline::GetDirection(float t) const {
  const glm::vec3 velocity = GetVelocity(t);
  const float length = glm::length(velocity);
  return length < 1e-5f ? glm::vec3(0) : velocity / length;
}

void BezierSpline::AddCurve() {
  const glm::vec3 last = points.back();
  for (int i = 1; i <= 3; ++i) points.push_back(last + glm::vec3(0, 0, static_cast<float>(i)));
  modes.push_back(modes.back());
}

void BezierSpline::Reset() {
  points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
  modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

glm::vec3 BezierSpline::GetClosestPointZ(glm::vec3 position, float precision) const {
  glm::vec3 closest = GetPoint(0);
  // A precision of 1 or less samples only the start (and a negative one would never end).
  if (!(precision > 1)) return closest;
  const float step = 1 / precision;
  float nearest = std::abs(closest.z - position.z);
  for (int i = 1;; ++i) {
    // Multiplying by i avoids the rounding drift of repeated addition. A precision of 4 samples 0,
    // 0.25, 0.5 and 0.75.
    const float t = step * static_cast<float>(i);
    if (!(t < 1)) break;
    const glm::vec3 sample = GetPoint(t);
    const float distance = std::abs(sample.z - position.z);
    // Only z counts, and on a tie the earlier sample wins.
    if (distance < nearest) {
      nearest = distance;
      closest = sample;
    }
  }
  return closest;
}

float BezierSpline::GetLength(float precision) const {
  if (!(precision > 1)) return 0;
  const float step = 1 / precision;
  float length = 0;
  glm::vec3 previous = points[0];
  for (int i = 1;; ++i) {
    const float t = step * static_cast<float>(i);
    if (!(t < 1)) break;
    const glm::vec3 sample = GetPoint(t);
    length += glm::distance(previous, sample);
    previous = sample;
  }
  return length;
}

}  // namespace Zentri

/*
 * Computes the eased progress and the rotations that a timed spline path asks for. A squad is
 * three slerps: one between the two nodes, one between their control rotations and one between
 * those results. The control rotations come from the quaternion logarithm and exponential. No
 * state is kept, and the logarithm expects unit quaternions.
 */
#include "rhythm/splines/math_utils.h"

#include <cmath>
#include <numbers>

namespace Zentri {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// glm keeps w first in its constructor; these helpers speak (x, y, z, w).
glm::quat Quat(float x, float y, float z, float w) {
  return glm::quat(w, x, y, z);
}

glm::quat Scale(glm::quat q, float s) {
  return Quat(q.x * s, q.y * s, q.z * s, q.w * s);
}

glm::quat Add(glm::quat a, glm::quat b) {
  return Quat(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}

float Dot(glm::quat a, glm::quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

}  // namespace

float MathUtils::Ease(float t, float k1, float k2) {
  // The distance covered over the whole run when the middle section moves at speed 1; dividing by
  // it makes the result end at 1. With k1 0.25 and k2 0.75, f is 0.159 + 0.5 + 0.159 = 0.818, and
  // t 0.5 gives 0.409 / 0.818 = 0.5.
  const float f = 2 * k1 / kPi + k2 - k1 + 2 * (1 - k2) / kPi;
  float s = 0;
  if (t < k1) {
    // A section of no width adds nothing (and would divide by zero).
    if (k1 > 0) s = k1 * (2 / kPi) * (std::sin((t / k1) * kPi / 2 - kPi / 2) + 1);
  } else if (t < k2) {
    s = 2 * k1 / kPi + t - k1;
  } else {
    s = 2 * k1 / kPi + k2 - k1;
    if (k2 < 1) s += (1 - k2) * (2 / kPi) * std::sin(((t - k2) / (1 - k2)) * kPi / 2);
  }
  return s / f;
}

glm::quat MathUtils::Slerp(glm::quat p, glm::quat q, float t) {
  const float d = Dot(p, q);
  if (1 + d > 1e-5f) {
    if (1 - d > 1e-5f) {
      const float omega = std::acos(d);
      const float sinOmega = std::sin(omega);
      return Scale(Add(Scale(p, std::sin((1 - t) * omega)), Scale(q, std::sin(t * omega))),
                   1 / sinOmega);
    }
    // For nearly equal rotations the sine of the angle nears zero, so a plain blend replaces the
    // division. A dot product rounded above 1 also lands here and never reaches acos.
    return Add(Scale(p, 1 - t), Scale(q, t));
  }
  // Nearly opposite: turn through a rotation perpendicular to p.
  const float a = std::sin((1 - t) * kPi / 2);
  const float b = std::sin(t * kPi / 2);
  return Quat(a * p.x - b * p.y, a * p.y + b * p.x, a * p.z - b * p.w, p.z);
}

glm::quat MathUtils::GetQuatSquad(float t, glm::quat q1, glm::quat q2, glm::quat a, glm::quat b) {
  // The outer weight is 0 at both ends and 0.5 halfway, so the turn starts at q1, ends at q2 and
  // bends towards a and b only in between.
  return Slerp(Slerp(q1, q2, t), Slerp(a, b, t), 2 * t * (1 - t));
}

glm::quat MathUtils::GetSquadIntermediate(glm::quat q0, glm::quat q1, glm::quat q2) {
  const glm::quat c = GetQuatConjugate(q1);
  const glm::quat sum = Add(GetQuatLog(c * q0), GetQuatLog(c * q2));
  return q1 * GetQuatExp(Scale(sum, -0.25f));
}

glm::quat MathUtils::GetQuatLog(glm::quat q) {
  glm::quat result = Quat(q.x, q.y, q.z, 0);
  if (std::abs(q.w) < 1) {
    const float a = std::acos(q.w);
    const float s = std::sin(a);
    if (std::abs(s) > 0.0001f) result = Quat(q.x * a / s, q.y * a / s, q.z * a / s, 0);
  }
  return result;
}

glm::quat MathUtils::GetQuatExp(glm::quat q) {
  const float a = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  const float s = std::sin(a);
  glm::quat result = Quat(q.x, q.y, q.z, std::cos(a));
  // Near a zero angle s / a approaches 1, so keeping the vector part as it is avoids a division by
  // zero.
  if (std::abs(s) > 0.0001f) {
    result.x = q.x * s / a;
    result.y = q.y * s / a;
    result.z = q.z * s / a;
  }
  return result;
}

float MathUtils::GetQuatLength(glm::quat q) {
  return std::sqrt(Dot(q, q));
}

glm::quat MathUtils::GetQuatConjugate(glm::quat q) {
  return Quat(-q.x, -q.y, -q.z, q.w);
}

}  // namespace Zentri

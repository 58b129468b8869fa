#include "engine/physics/sweep.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More steps than any pair needs within one fixed step; a safety net against a broken bound.
constexpr int kMaxAdvances = 100000;

float MinimumOfLine(glm::vec3 start, glm::vec3 delta) {
  const float dd = glm::dot(delta, delta);
  const float t = dd > 0 ? std::clamp(-glm::dot(start, delta) / dd, 0.0f, 1.0f) : 0.0f;
  return glm::length(start + delta * t);
}

float TurnAngle(const glm::quat& from, const glm::quat& to) {
  const float c = std::min(1.0f, std::abs(glm::dot(from, to)));
  return 2 * std::acos(c);
}

}  // namespace

Shape Interpolate(const Shape& from, const Shape& to, float t) {
  Shape s = from;
  s.center = glm::mix(from.center, to.center, t);
  s.rotation = glm::slerp(from.rotation, to.rotation, t);
  s.halfExtents = glm::mix(from.halfExtents, to.halfExtents, t);
  s.radius = from.radius + (to.radius - from.radius) * t;
  return s;
}

namespace {

// A sphere against a shape that keeps its turn and size has an exact answer: a ray along the path
// of the sphere's centre as the other shape sees it, cast at the other shape grown by the sphere.
// Gives nothing when the pair is not of that kind.
std::optional<std::optional<float>> SphereSweep(const Shape& a0, const Shape& a1, const Shape& b0,
                                                const Shape& b1, float touchDistance) {
  if (a0.kind != Shape::Kind::Sphere || a0.radius != a1.radius) return std::nullopt;
  if (b0.halfExtents != b1.halfExtents || b0.radius != b1.radius) return std::nullopt;
  if (TurnAngle(b0.rotation, b1.rotation) * glm::length(b0.halfExtents) > 1e-7f) {
    return std::nullopt;
  }
  if (Distance(a0, b0) <= touchDistance) return std::optional<float>(0.0f);
  const glm::vec3 path = (a1.center - a0.center) - (b1.center - b0.center);
  const float length = glm::length(path);
  if (!(length > 0)) return std::optional<float>();
  const auto hit = Raycast(b0, a0.center, path / length, length, a0.radius + touchDistance);
  if (!hit) return std::optional<float>();
  return std::optional<float>(hit->distance / length);
}

}  // namespace

std::optional<float> FirstTouch(const Shape& a0, const Shape& a1, const Shape& b0, const Shape& b1,
                                float touchDistance) {
  // The centres move in straight lines, so their nearest approach bounds the shapes' own.
  const float reach = std::max(a0.BoundingRadius(), a1.BoundingRadius()) +
                      std::max(b0.BoundingRadius(), b1.BoundingRadius()) + touchDistance;
  const glm::vec3 moveA = a1.center - a0.center, moveB = b1.center - b0.center;
  const float nearest = MinimumOfLine(a0.center - b0.center, moveA - moveB);
  if (!(nearest <= reach)) return std::nullopt;

  if (auto exact = SphereSweep(a0, a1, b0, b1, touchDistance)) return *exact;
  if (auto exact = SphereSweep(b0, b1, a0, a1, touchDistance)) return *exact;

  // How fast the gap can close, in metres per whole step: the centres' relative speed, each core
  // point's speed as its shape turns, and the growth of each shape.
  const float maxA = std::max(glm::length(a0.halfExtents), glm::length(a1.halfExtents));
  const float maxB = std::max(glm::length(b0.halfExtents), glm::length(b1.halfExtents));
  const float bound = glm::length(moveA - moveB) + TurnAngle(a0.rotation, a1.rotation) * maxA +
                      TurnAngle(b0.rotation, b1.rotation) * maxB +
                      glm::length(a1.halfExtents - a0.halfExtents) +
                      glm::length(b1.halfExtents - b0.halfExtents) +
                      std::abs(a1.radius - a0.radius) + std::abs(b1.radius - b0.radius);

  float t = 0;
  for (int i = 0; i < kMaxAdvances; ++i) {
    const float gap = Distance(Interpolate(a0, a1, t), Interpolate(b0, b1, t));
    if (!std::isfinite(gap)) return std::nullopt;
    if (gap <= touchDistance) return t;
    if (t >= 1 || bound <= 0) return std::nullopt;
    // Advancing by less than the gap allows keeps it above half the touch distance in between.
    t = std::min(1.0f, t + (gap - 0.5f * touchDistance) / bound);
  }
  return t;
}

}  // namespace engine

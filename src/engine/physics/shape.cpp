/*
 * Measures gaps and finds closest points and ray hits for spheres, capsules and boxes. A shape is
 * treated as a core of size halfExtents widened by radius: a point, a segment along local y, or a
 * full box. Distances for round shapes run between cores with the radii subtracted, while rays are
 * taken into the shape's frame and met with the grown core. Rotations must be of unit length,
 * since the conjugate serves as the inverse.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

glm::vec3 ToLocal(const Shape& s, glm::vec3 p) {
  return glm::conjugate(s.rotation) * (p - s.center);
}

float PointBoxDistanceSquared(glm::vec3 p, glm::vec3 h) {
  // Each axis keeps only its excess over the half size. For p = (3, 0, 0) and h = (1, 1, 1) that
  // is (2, 0, 0), so 4; inside the box it is 0.
  const glm::vec3 outside = glm::max(glm::abs(p) - h, glm::vec3(0));
  return glm::dot(outside, outside);
}

// The segment p0-p1 against the box of half size h at the origin (all in the box's frame). The
// squared distance is a quadratic on each piece between the moments the segment crosses one of
// the six face planes, so minimising each piece gives the exact answer.
float SegmentBoxDistance(glm::vec3 p0, glm::vec3 p1, glm::vec3 h) {
  const glm::vec3 d = p1 - p0;
  // Room for both ends and at most two crossings on each of three axes.
  float cuts[8];
  int count = 0;
  cuts[count++] = 0;
  cuts[count++] = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const float side : {-h[i], h[i]}) {
      const float s = (side - p0[i]) / d[i];
      if (s > 0 && s < 1) cuts[count++] = s;
    }
  }
  std::sort(cuts, cuts + count);
  float best = kInf;
  for (int k = 0; k + 1 < count; ++k) {
    const float lo = cuts[k], hi = cuts[k + 1];
    // No plane is crossed within a piece, so its midpoint tells which faces the whole piece lies
    // beyond.
    const glm::vec3 mid = p0 + d * (0.5f * (lo + hi));
    float num = 0, den = 0;
    for (int i = 0; i < 3; ++i) {
      float plane;
      if (mid[i] > h[i]) {
        plane = h[i];
      } else if (mid[i] < -h[i]) {
        plane = -h[i];
      } else {
        continue;
      }
      num += d[i] * (p0[i] - plane);
      den += d[i] * d[i];
    }
    // The parabola's lowest point, held within the piece. From (2, 0, 0) to (0, 2, 0) with h =
    // 0.5, the middle piece has num = -4 and den = 8, so s = 0.5, the point (1, 1, 0), about 0.71
    // away. When den is 0 the distance is constant and either end serves.
    const float s = den > 0 ? std::clamp(-num / den, lo, hi) : lo;
    best = std::min(best, PointBoxDistanceSquared(p0 + d * s, h));
    if (best == 0) break;
  }
  return std::sqrt(best);
}

// Two boxes touch exactly when an edge of one touches the other, and when apart the nearest points
// lie on an edge of one of them, so the 24 edges give the exact gap.
float BoxBoxDistance(const Shape& a, const Shape& b) {
  float best = kInf;
  for (const auto* pair : {&a, &b}) {
    const Shape& from = *pair;
    const Shape& to = pair == &a ? b : a;
    const glm::mat3 axes = glm::mat3_cast(from.rotation);
    const glm::vec3 h = from.halfExtents;
    for (int i = 0; i < 3; ++i) {
      // The signs on the two other axes pick out the four edges that run along axis i.
      const int j = (i + 1) % 3, k = (i + 2) % 3;
      for (const float sj : {-1.0f, 1.0f}) {
        for (const float sk : {-1.0f, 1.0f}) {
          const glm::vec3 base = from.center + axes[j] * (sj * h[j]) + axes[k] * (sk * h[k]);
          const glm::vec3 p0 = ToLocal(to, base - axes[i] * h[i]);
          const glm::vec3 p1 = ToLocal(to, base + axes[i] * h[i]);
          best = std::min(best, SegmentBoxDistance(p0, p1, to.halfExtents));
          if (best == 0) return 0;
        }
      }
    }
  }
  return best;
}

glm::vec3 CapsuleEnd(const Shape& s, float side) {
  return s.center + s.rotation * glm::vec3(0, side * s.halfExtents.y, 0);
}

// Rays in a shape's own frame, from outside it; each returns the distance and the outward normal.
struct LocalHit {
  float t = kInf;
  glm::vec3 normal{0};
};

void RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 center, float r, LocalHit& best) {
  const glm::vec3 m = o - center;
  const float b = glm::dot(m, d);
  const float c = glm::dot(m, m) - r * r;
  // No hit from on or within the sphere, nor when the ray heads away from its centre.
  if (c <= 0 || b > 0) return;
  const float disc = b * b - c;
  if (disc < 0) return;
  // The smaller root is the entry. From (-5, 0, 0) along x at a unit sphere, b = -5 and c = 24, so
  // t = 5 - 1 = 4.
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  // Callers pass the same `best` through several tests; only a nearer hit replaces it, whatever
  // the order.
  if (t < best.t) best = {t, glm::normalize(m + d * t)};
}

void RayCapsule(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, float r, LocalHit& best) {
  RaySphere(o, d, a, r, best);
  RaySphere(o, d, b, r, best);
  const glm::vec3 axis = b - a;
  const float length = glm::length(axis);
  if (length <= 0) return;
  const glm::vec3 n = axis / length;
  const glm::vec3 m = o - a;
  // Taking out the part along the axis leaves a ray against a circle. dp is no longer of unit
  // length, hence qa in the quadratic.
  const glm::vec3 mp = m - n * glm::dot(m, n);
  const glm::vec3 dp = d - n * glm::dot(d, n);
  const float qa = glm::dot(dp, dp);
  if (qa <= 1e-12f) return;  // along the axis: only the caps can be met
  const float qb = glm::dot(mp, dp);
  const float qc = glm::dot(mp, mp) - r * r;
  const float disc = qb * qb - qa * qc;
  if (disc < 0) return;
  const float t = (-qb - std::sqrt(disc)) / qa;
  if (t < 0 || t >= best.t) return;
  const float along = glm::dot(m + d * t, n);
  // Past either end the side does not exist; the caps tested above cover that part.
  if (along < 0 || along > length) return;
  best = {t, glm::normalize(mp + dp * t)};
}

void RayBox(glm::vec3 o, glm::vec3 d, glm::vec3 h, LocalHit& best) {
  // The ray is in the box while it is between all three pairs of faces: from the latest entry to
  // the earliest exit. With h = 1, from (-3, 0.5, 0) along x, enter is 2 and leave is 4.
  float enter = -kInf, leave = kInf;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > h[i]) return;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i];
    float t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      // The last pair of faces entered holds the face that is hit, which gives the normal.
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return;
  }
  // A negative entry means the box surrounds the origin or lies behind it.
  if (axis < 0 || enter < 0 || enter >= best.t) return;
  glm::vec3 normal(0);
  normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  best = {enter, normal};
}

// A box grown by r is the union of the box grown along each axis alone and the capsules around
// its twelve edges.
void RayRoundedBox(glm::vec3 o, glm::vec3 d, glm::vec3 h, float r, LocalHit& best) {
  for (int i = 0; i < 3; ++i) {
    glm::vec3 grown = h;
    grown[i] += r;
    RayBox(o, d, grown, best);
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    for (const float sj : {-1.0f, 1.0f}) {
      for (const float sk : {-1.0f, 1.0f}) {
        glm::vec3 a(0);
        a[j] = sj * h[j];
        a[k] = sk * h[k];
        glm::vec3 b = a;
        a[i] = -h[i];
        b[i] = h[i];
        // The capsules' caps also round the corners.
        RayCapsule(o, d, a, b, r, best);
      }
    }
  }
}

// The shortest turn that takes local y onto the unit vector `to`.
glm::quat TurnFromUp(glm::vec3 to) {
  const float c = to.y;
  // Pointing straight down, the cross product vanishes and s nears 0, so a half turn about x is
  // used instead.
  if (c < -0.999999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  // s is twice the cosine of half the angle. For `to` = x, c = 0 and s is about 1.414, giving w =
  // 0.707 and z = -0.707, a quarter turn back about z.
  const float s = std::sqrt((1 + c) * 2);
  return glm::quat(s * 0.5f, glm::cross(glm::vec3(0, 1, 0), to) / s);
}

}  // namespace

Shape Shape::Sphere(glm::vec3 center, float radius) {
  Shape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

Shape Shape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
  Shape s;
  s.kind = Kind::Capsule;
  s.center = (a + b) * 0.5f;
  s.radius = radius;
  const glm::vec3 axis = b - a;
  const float length = glm::length(axis);
  s.halfExtents = {0, length * 0.5f, 0};
  // Coinciding ends have no direction; the rotation keeps its default and the capsule is in effect
  // a sphere.
  if (length > 0) s.rotation = TurnFromUp(axis / length);
  return s;
}

Shape Shape::Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  s.rotation = rotation;
  s.halfExtents = halfExtents;
  return s;
}

float Shape::BoundingRadius() const {
  return glm::length(halfExtents) + radius;
}

float Distance(const Shape& a, const Shape& b) {
  // Puts the lower kind first, so the cases below need not handle the reverse order. This ties
  // them to the order of the Kind values.
  if (a.kind > b.kind) return Distance(b, a);
  const float radii = a.radius + b.radius;
  switch (a.kind) {
    case Shape::Kind::Sphere:
      // The other shape may be of any kind, since each core can be measured as a box.
      return std::sqrt(PointBoxDistanceSquared(ToLocal(b, a.center), b.halfExtents)) - radii;
    case Shape::Kind::Capsule:
      return SegmentBoxDistance(ToLocal(b, CapsuleEnd(a, -1)), ToLocal(b, CapsuleEnd(a, 1)),
                                b.halfExtents) -
             radii;
    case Shape::Kind::Box:
      // Overlapping boxes give 0, not a negative depth.
      return BoxBoxDistance(a, b);
  }
  return kInf;
}

glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point) {
  const glm::vec3 local = ToLocal(shape, point);
  const glm::vec3 core = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
  const glm::vec3 out = local - core;
  const float gap = glm::length(out);
  // Also keeps a zero gap away from the division below.
  if (gap <= shape.radius) return point;
  return shape.center + shape.rotation * (core + out * (shape.radius / gap));
}

std::optional<SurfaceHit> Raycast(const Shape& shape, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, float grow) {
  const float r = shape.radius + grow;
  const glm::vec3 o = ToLocal(shape, origin);
  const glm::vec3 d = glm::conjugate(shape.rotation) * direction;
  const glm::vec3 h = shape.halfExtents;
  const float inside = PointBoxDistanceSquared(o, h);
  // A start inside the grown shape hits nothing. With r = 0 a start on the surface counts as
  // inside too.
  if (r > 0 ? inside < r * r : inside == 0) return std::nullopt;
  LocalHit best;
  switch (shape.kind) {
    case Shape::Kind::Sphere:
      RaySphere(o, d, glm::vec3(0), r, best);
      break;
    case Shape::Kind::Capsule:
      RayCapsule(o, d, {0, -h.y, 0}, {0, h.y, 0}, r, best);
      break;
    case Shape::Kind::Box:
      if (r > 0) {
        RayRoundedBox(o, d, h, r, best);
      } else {
        RayBox(o, d, h, best);
      }
      break;
  }
  // The test for infinity is needed because an unlimited maxDistance would let a miss through:
  // infinity <= infinity holds.
  if (best.t == kInf || !(best.t <= maxDistance)) return std::nullopt;
  // Turning into the shape's frame keeps lengths, so t applies unchanged to the world-space ray.
  return SurfaceHit{best.t, origin + direction * best.t, shape.rotation * best.normal};
}

}  // namespace engine

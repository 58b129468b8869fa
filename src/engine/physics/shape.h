// A collider's shape in world space, and the exact geometry on it that triggers and queries need.
// Every shape is a core box (possibly flat, a segment or a point) grown by a radius: a box has
// radius 0, a capsule is a segment grown by its radius, a sphere a point grown by its radius.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Shape {
  enum class Kind : std::uint8_t { Sphere, Capsule, Box };

  Kind kind = Kind::Sphere;
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};
  /// Half the core's size along its own axes: a box's half size; (0, half segment, 0) for a
  /// capsule, whose segment lies along its local y; zero for a sphere.
  glm::vec3 halfExtents{0};
  float radius = 0;

  static Shape Sphere(glm::vec3 center, float radius);
  /// A capsule from segment end to segment end (the caps' centres).
  static Shape Capsule(glm::vec3 a, glm::vec3 b, float radius);
  static Shape Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);

  /// The distance from the centre within which every point of the shape lies.
  float BoundingRadius() const;
};

/// Where a ray meets a surface.
struct SurfaceHit {
  float distance = 0;
  glm::vec3 point{0};
  glm::vec3 normal{0};
};

/// The gap between the surfaces of two shapes; zero or less when they touch or overlap (not a
/// penetration depth).
float Distance(const Shape& a, const Shape& b);

/// The point of the shape nearest to `point`; `point` itself when it lies inside.
glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point);

/// The first point where the ray (unit `direction`) enters the shape grown by `grow`, within
/// `maxDistance`. A ray that starts inside the grown shape does not hit it. With `grow` set this
/// is a sphere cast: the hit's point is then on the grown surface, where the sphere's centre is.
std::optional<SurfaceHit> Raycast(const Shape& shape, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, float grow = 0);

}  // namespace engine

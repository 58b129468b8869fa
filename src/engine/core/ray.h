// A half-line in world space: where a pointer or a query starts and where it points, and where it
// meets a plane. Physics queries and the UI's raycasters take the same ray.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length
};

inline glm::vec3 PointOnRay(const Ray& ray, float distance) {
  return ray.origin + ray.direction * distance;
}

/// Where the ray meets the plane through `point` with `normal`: the distance along the ray, or
/// a negative number when it runs parallel to the plane or away from it.
inline float IntersectPlane(const Ray& ray, glm::vec3 point, glm::vec3 normal) {
  const float facing = glm::dot(ray.direction, normal);
  if (glm::abs(facing) < 1e-8f) return -1;
  return glm::dot(point - ray.origin, normal) / facing;
}

}  // namespace engine

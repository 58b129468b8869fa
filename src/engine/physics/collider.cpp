/*
 * Registers colliders with the physics world while they are enabled and turns their local
 * dimensions into a world-space Shape on request. Each call reads the transform afresh, so a move
 * needs no notice here. Scales count by magnitude, so mirrored objects keep positive extents.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
  Rigidbody* body = gameObject.GetComponentInParent<Rigidbody>();
  // A disabled body counts as none; the search does not go on above it.
  return body && body->IsEnabled() ? body : nullptr;
}

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const {
  return engine::ClosestPoint(WorldShape(), position);
}

void Collider::OnEnable() {
  World::Current().GetService<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (auto* physics = World::Current().FindService<PhysicsWorld>()) physics->Remove(*this);
}

Shape BoxCollider::WorldShape() const {
  return Shape::Box(transform.TransformPoint(center), transform.Rotation(),
                    glm::abs(size * transform.LossyScale()) * 0.5f);
}

Shape SphereCollider::WorldShape() const {
  const glm::vec3 scale = glm::abs(transform.LossyScale());
  return Shape::Sphere(transform.TransformPoint(center),
                       std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::WorldShape() const {
  const glm::vec3 scale = glm::abs(transform.LossyScale());
  const int along = static_cast<int>(axis);
  // The two axes across the capsule scale its radius, and the larger wins.
  const float r = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // Height includes both caps: height 2 and radius 0.5 at scale 1 leave 1 - 0.5 = 0.5. A height
  // below the diameter leaves 0, a sphere.
  const float halfSegment = std::max(0.0f, std::abs(height) * 0.5f * scale[along] - r);
  // The shape's segment lies along its local y.
  glm::quat toAxis(1, 0, 0, 0);
  // A quarter turn back about z takes y onto x; one forward about x takes y onto z.
  if (axis == Axis::X) toAxis = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 0, 1));
  if (axis == Axis::Z) toAxis = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
  Shape shape;
  shape.kind = Shape::Kind::Capsule;
  shape.center = transform.TransformPoint(center);
  shape.rotation = transform.Rotation() * toAxis;
  shape.halfExtents = {0, halfSegment, 0};
  shape.radius = r;
  return shape;
}

}  // namespace engine

// Colliders give an object a shape for trigger contacts and physics queries. A collider takes its
// place, turn and size from its object's transform; its object's layer decides which queries see
// it. It takes part while it is enabled and its object is active.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

  /// A trigger reports contacts (OnTriggerEnter, Stay, Exit) and blocks nothing.
  bool isTrigger = false;

  /// The body this collider moves with: a Rigidbody on its object or the nearest one above it.
  Rigidbody* AttachedRigidbody() const;
  /// The shape in world space, where the transform puts it now.
  virtual Shape WorldShape() const = 0;
  /// The point on the collider nearest to `position`; `position` itself when it lies inside.
  glm::vec3 ClosestPoint(glm::vec3 position) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t registration_ = 0;  // set while the physics world knows this collider
};

/// An oriented box, `size` along the object's own axes.
class BoxCollider final : public Collider {
 public:
  glm::vec3 center{0};
  glm::vec3 size{1};
  Shape WorldShape() const override;
};

/// A sphere; the largest of the object's scales applies to its radius.
class SphereCollider final : public Collider {
 public:
  glm::vec3 center{0};
  float radius = 0.5f;
  Shape WorldShape() const override;
};

/// A capsule along one of the object's axes; `height` runs from cap tip to cap tip, and is never
/// less than the diameter.
class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  glm::vec3 center{0};
  float radius = 0.5f;
  float height = 2;
  Axis axis = Axis::Y;
  Shape WorldShape() const override;
};

}  // namespace engine

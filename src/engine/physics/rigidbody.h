// A body for colliders: a collider on its object or below it moves with it, and trigger contacts
// happen only where one side has a body. Bodies are kinematic: they go where their transforms
// put them (gloves and the head follow the tracked devices) and nothing pushes them.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other) : Component(other) {}

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  /// Moves the body there at the next physics step; its colliders sweep the way from where they
  /// were, so nothing they pass on the way is missed.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

 private:
  friend class PhysicsWorld;
  void ApplyMove();
  std::optional<glm::vec3> targetPosition_;
  std::optional<glm::quat> targetRotation_;
};

}  // namespace engine
